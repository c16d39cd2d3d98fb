#!/usr/bin/env bash
# The throwaway root's teardown (scripts/fresh-root.sh) against a mount table
# of its own: mount, umount and mountpoint are stand-ins that read and change
# that table, so no real mount is made. What is mounted is unmounted in
# reverse order, lazily when busy; the root is removed only when nothing is
# left mounted at or below it, and then never through a mount.
set -euo pipefail
. "$(dirname "${BASH_SOURCE[0]}")/../../scripts/fresh-root.sh"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fresh_root_mount_table="$work/mounts"

busy="" stuck=""  # folders whose plain umount fails; folders whose every umount fails
mountpoint() { [[ "$1" == -q ]] && shift; grep -q "^none $1 " "$fresh_root_mount_table"; }
umount() {
    local lazy=""
    [[ "$1" == -l ]] && { lazy=1; shift; }
    local where="${1#"$fresh_root"/}"
    [[ " $stuck " == *" $where "* ]] && return 1
    [[ -z "$lazy" && " $busy " == *" $where "* ]] && return 1
    echo -n "$where " >>"$work/unmounted"
    grep -v "^none $1 " "$fresh_root_mount_table" >"$work/rest" || true
    mv "$work/rest" "$fresh_root_mount_table"
}

# Each case: a name; what the mount table has (paths below the root, "/" for
# the root itself, "beside/PATH" for PATH in the folder ROOT-2 beside it); the
# busy and the stuck folders; then whether the root is removed and the
# unmounts in their order. The script mounted proc, dev and dev/pts.
cases=(
    "nothing mounted||||removed|"
    "the root's own mounts|proc dev dev/pts|||removed|dev/pts dev proc"
    "a busy folder, unmounted lazily|proc dev dev/pts|dev||removed|dev/pts dev proc"
    "a folder that stays mounted|proc dev dev/pts||dev|kept|dev/pts proc"
    "a mount the script did not make|proc tmp/other|||kept|proc"
    "the root itself a mount|/|||kept|"
    "a mount beside the root, its name a prefix of that one's|beside/dev|||removed|"
)
failures=0
for row in "${cases[@]}"; do
    IFS='|' read -r name mounted busy stuck expected order <<<"$row"
    fresh_root=$(mktemp -d "$work/root.XXXXXX")
    fresh_root_mounts=(proc dev dev/pts)
    mkdir -p "$fresh_root/dev/pts" "$fresh_root/proc"
    touch "$fresh_root/dev/the-machines-device"
    : >"$fresh_root_mount_table"
    : >"$work/unmounted"
    for where in $mounted; do
        case "$where" in
            /) path="$fresh_root" ;;
            beside/*) path="$fresh_root-2/${where#beside/}" ;;
            *) path="$fresh_root/$where" ;;
        esac
        echo "none $path tmpfs rw 0 0" >>"$fresh_root_mount_table"
    done
    status=0
    fresh_root_remove 2>"$work/said" || status=$?
    found=removed
    [[ -d "$fresh_root" ]] && found=kept
    unmounted=$(sed 's/ $//' "$work/unmounted")
    problem=""
    [[ "$found" == "$expected" ]] || problem+=" the root was $found, expected $expected;"
    [[ "$unmounted" == "$order" ]] || problem+=" unmounted '$unmounted', expected '$order';"
    if [[ "$found" == kept ]]; then
        [[ $status -ne 0 && -f "$fresh_root/dev/the-machines-device" ]] || problem+=" kept, yet status $status or emptied;"
        grep -q "still has mounts; left in place" "$work/said" || problem+=" kept without saying so;"
    fi
    if [[ -n "$problem" ]]; then
        echo "FAIL: $name:$problem"
        failures=$((failures + 1))
    fi
done
if ((failures)); then exit 1; fi
echo "${#cases[@]} teardown cases passed"
