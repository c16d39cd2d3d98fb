// Test doubles for the outline builder: border shapes held in memory, and a
// region API that records every call and keeps count of the regions alive.
#pragma once

#include "platform/Regions.h"
#include "shell/BuildBorderRegion.h"

#include <cstdint>
#include <initializer_list>
#include <map>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

namespace shelltest {

// The values a FakeShape starts from. The defaults give kind 4 and a zero rectangle at the origin.
struct ShapeValues {
    std::int16_t kind = 4;
    float left = 0, top = 0, width = 0, height = 0;
};

// A member that logs each property access in order. A property named in
// `failing` throws when read.
class FakeShape : public shell::BorderShape {
public:
    explicit FakeShape(ShapeValues v = {}) : v_(v) {}

    // Each getter goes through read, so the log records the order in which properties were asked
    // for.
    std::int16_t shape() const override { return read("Shape", v_.kind); }
    // setShape logs its argument and never throws, even when failing names "Shape": only reads can
    // fail.
    void setShape(std::int16_t kind) override {
        log_.push_back("setShape(" + std::to_string(kind) + ")");
        v_.kind = kind;
    }
    float left() const override { return read("Left", v_.left); }
    float top() const override { return read("Top", v_.top); }
    float width() const override { return read("Width", v_.width); }
    float height() const override { return read("Height", v_.height); }

    // Reads the kind without logging, so a test can inspect a member after the run without
    // changing its log.
    std::int16_t kind() const { return v_.kind; }
    const std::vector<std::string>& log() const { return log_; }
    std::string failing;

private:
    // The name is logged before the throw, so a failing read still shows as the last entry of the
    // log.
    template <typename T>
    T read(const char* name, T value) const {
        log_.push_back(name);
        if (failing == name) throw std::runtime_error(std::string(name) + " cannot be read");
        return value;
    }

    ShapeValues v_;
    // mutable because the const getters append to it.
    mutable std::vector<std::string> log_;
};

class FakeShapeSet : public shell::BorderShapeSet {
public:
    // Bounds without members: member returns null for every index until add is called.
    FakeShapeSet(std::int16_t lbound, std::int16_t ubound) : lbound_(lbound), ubound_(ubound) {}
    // The members at lbound, lbound + 1, ... in order.
    FakeShapeSet(std::int16_t lbound, std::initializer_list<ShapeValues> members)
        : lbound_(lbound), ubound_(static_cast<std::int16_t>(lbound + static_cast<int>(members.size()) - 1)) {
        // The upper bound is lbound + count - 1. For example, lbound 1 with three members spans 1
        // to 3, and an empty list leaves ubound one below lbound.
        int index = lbound;
        for (const ShapeValues& v : members) add(static_cast<std::int16_t>(index++), v);
    }

    // insert_or_assign replaces an existing member with a fresh one that has an empty log. Neither
    // add nor remove moves the bounds, so members may be missing inside them or lie outside them.
    FakeShape& add(std::int16_t index, ShapeValues v) { return members_.insert_or_assign(index, FakeShape(v)).first->second; }
    void remove(std::int16_t index) { members_.erase(index); }
    FakeShape& at(std::int16_t index) { return members_.at(index); }

    std::int16_t lowerBound() const override { return lbound_; }
    std::int16_t upperBound() const override { return ubound_; }
    // Returns null for an index with no member, which lets a test leave gaps inside the bounds.
    shell::BorderShape* member(std::int16_t index) override {
        const auto it = members_.find(index);
        return it == members_.end() ? nullptr : &it->second;
    }

private:
    std::int16_t lbound_, ubound_;
    std::map<std::int16_t, FakeShape> members_;
};

// Records each call as text, e.g. "CreateRectRgn(0,0,0,0) -> 1" or
// "CombineRgn(2,1,1,RGN_COPY)". Handles count up from 1. The creation numbered
// `failCreation` (1 = the first) returns 0.
class RecordingRegions : public platform::RegionApi {
public:
    platform::RegionHandle CreateRectRgn(int x1, int y1, int x2, int y2) override {
        return create("CreateRectRgn(" + list({x1, y1, x2, y2}) + ")");
    }
    platform::RegionHandle CreateEllipticRgn(int x1, int y1, int x2, int y2) override {
        return create("CreateEllipticRgn(" + list({x1, y1, x2, y2}) + ")");
    }
    platform::RegionHandle CreateRoundRectRgn(int x1, int y1, int x2, int y2, int w, int h) override {
        return create("CreateRoundRectRgn(" + list({x1, y1, x2, y2, w, h}) + ")");
    }
    // Only RGN_COPY and RGN_OR are named, and other modes are recorded as their number. A dst or
    // src1 that is not live counts as a misuse, src2 is not checked, and the result is always
    // COMPLEXREGION.
    int CombineRgn(platform::RegionHandle dst, platform::RegionHandle src1, platform::RegionHandle src2,
                   int mode) override {
        const std::string name = mode == platform::RGN_COPY ? "RGN_COPY"
                                 : mode == platform::RGN_OR ? "RGN_OR"
                                                            : std::to_string(mode);
        calls.push_back("CombineRgn(" + std::to_string(dst) + "," + std::to_string(src1) + "," +
                        std::to_string(src2) + "," + name + ")");
        if (!live.count(dst) || !live.count(src1)) ++misuses;
        return platform::COMPLEXREGION;
    }
    // Deleting a handle twice, or one never created, records the call, counts a misuse and returns
    // false.
    bool DeleteObject(platform::RegionHandle region) override {
        calls.push_back("DeleteObject(" + std::to_string(region) + ")");
        if (live.erase(region) == 1) return true;
        ++misuses;
        return false;
    }

    std::vector<std::string> calls;
    std::set<platform::RegionHandle> live;
    int misuses = 0;  // calls on handles that were not alive
    // 0 fails no creation, since the count is already 1 at the first comparison.
    int failCreation = 0;

private:
    static std::string list(std::initializer_list<int> values) {
        std::string out;
        for (int v : values) {
            if (!out.empty()) out += ',';
            out += std::to_string(v);
        }
        return out;
    }
    // Every creation advances the count, failed ones too, but a failure takes no handle number.
    // With failCreation 2, three creations return 1, 0 and 2.
    platform::RegionHandle create(const std::string& call) {
        ++creations_;
        if (creations_ == failCreation) {
            calls.push_back(call + " -> 0");
            return 0;
        }
        const platform::RegionHandle handle = next_++;
        live.insert(handle);
        calls.push_back(call + " -> " + std::to_string(handle));
        return handle;
    }
    int creations_ = 0;
    platform::RegionHandle next_ = 1;
};

}  // namespace shelltest
