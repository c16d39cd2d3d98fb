// The one instance of a window: created from its layout on first use (its
// load runs before anything else touches it), destroyed when unloaded,
// created afresh on the next use.
#pragma once

#include "platform/LayoutWindow.h"

#include <QPointer>

#include <functional>

namespace platform {

template <typename T>
class WindowSlot {
public:
    using Factory = std::function<T*()>;
    explicit WindowSlot(Factory factory) : factory_(std::move(factory)) {}

    // Using the window or any of its controls creates it if needed. A load
    // that fails leaves no window behind, and the error goes on to the caller.
    T& operator()() {
        if (!isLoaded()) {
            T* window = factory_();
            try {
                window->load();
            } catch (...) {
                delete window;
                throw;
            }
            window_ = window;
        }
        return *window_;
    }

    bool isLoaded() const { return window_ && !window_->isUnloaded(); }
    T* ifLoaded() const { return isLoaded() ? window_.data() : nullptr; }

    // Destroys the window at once (the program's end).
    void destroy() {
        if (window_) delete window_.data();
        window_.clear();
    }

private:
    Factory factory_;
    QPointer<T> window_;
};

}  // namespace platform
