# A throwaway minimal Debian root, for bash scripts to source: made, filled by
# debootstrap, given mounts, entered with chroot, and thrown away. It is never
# removed while anything is still mounted in it: rm would reach through a bind
# mount into the machine's own /dev.
#
#   fresh_root_sudo=sudo   # when not run as root (default: nothing)
#   fresh_root_make loanword-verify          # sets fresh_root to the new folder
#   trap fresh_root_remove EXIT
#   fresh_root_debootstrap bookworm "$mirror" "$log"
#   fresh_root_mount proc -t proc proc
#   fresh_root_mount dev --bind /dev
#   fresh_root_run apt-get update
fresh_root="" fresh_root_mounts=()
fresh_root_sudo="${fresh_root_sudo:-}"
# The system's mount table (a test gives another).
fresh_root_mount_table="${fresh_root_mount_table:-/proc/mounts}"

# A new empty root folder under /var/tmp named PREFIX.XXXXXX: $fresh_root.
fresh_root_make() {
    fresh_root=$(mktemp -d "/var/tmp/$1.XXXXXX")
    # mktemp makes it 0700; as the root's "/" it must let every user through
    # (a test in the root may run a compositor as nobody).
    chmod 0755 "$fresh_root"
}

# debootstrap --variant=minbase CODENAME into the root from MIRROR, its output
# in LOG (the end of it shown if it fails); further arguments go to debootstrap.
fresh_root_debootstrap() {
    local codename="$1" mirror="$2" log="$3"
    shift 3
    $fresh_root_sudo debootstrap --variant=minbase "$@" "$codename" "$fresh_root" "$mirror" >"$log" 2>&1 \
        || { tail -n 20 "$log" >&2; return 1; }
}

# Mounts onto WHERE (a path inside the root) with mount's other arguments:
#   fresh_root_mount proc -t proc proc;  fresh_root_mount dev --bind /dev
# The mount is listed before it is made, so that teardown looks at it even if
# the script is stopped in between.
fresh_root_mount() {
    local where="$1"
    shift
    fresh_root_mounts+=("$where")
    $fresh_root_sudo mkdir -p "$fresh_root/$where"
    $fresh_root_sudo mount "$@" "$fresh_root/$where"
}

# Unmounts WHERE, lazily if it is busy.
fresh_root_unmount() {
    local mount="$fresh_root/$1"
    if mountpoint -q "$mount"; then $fresh_root_sudo umount "$mount" || $fresh_root_sudo umount -l "$mount"; fi
}

# Whether the mount table has the root itself or anything below it.
fresh_root_has_mounts() {
    awk -v root="$fresh_root" '$2 == root || index($2, root "/") == 1 { found = 1 } END { exit !found }' \
        "$fresh_root_mount_table"
}

# Unmounts what was mounted, in reverse order.
fresh_root_unmount_all() {
    local i
    for ((i = ${#fresh_root_mounts[@]} - 1; i >= 0; i--)); do
        fresh_root_unmount "${fresh_root_mounts[i]}"
    done
}

# Unmounts whatever the mount table has below the root (a kept root's mounts
# left by a run that was killed), the deepest first.
fresh_root_unmount_stale() {
    local where
    while read -r where; do
        fresh_root_unmount "${where#"$fresh_root"/}"
    done < <(awk -v root="$fresh_root" 'index($2, root "/") == 1 { print $2 }' "$fresh_root_mount_table" | sort -r)
}

# Unmounts what was mounted, then removes the root unless something is still
# mounted in it (then it is left in place, and said so).
fresh_root_remove() {
    [[ -n "$fresh_root" && -d "$fresh_root" ]] || return 0
    fresh_root_unmount_all
    if fresh_root_has_mounts; then
        echo "$fresh_root still has mounts; left in place" >&2
        return 1
    fi
    $fresh_root_sudo rm -rf --one-file-system "$fresh_root"
}

# Runs a command in the root with an empty environment but PATH and the
# VARIABLE=value words given before it: fresh_root_run HOME=/root apt-get update
fresh_root_run() {
    $fresh_root_sudo chroot "$fresh_root" env -i PATH=/usr/sbin:/usr/bin:/sbin:/bin "$@"
}
