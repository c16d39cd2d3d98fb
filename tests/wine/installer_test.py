#!/usr/bin/env python3
"""The Windows installer and the portable zip under Wine, in a fresh prefix.

  tools/python tests/wine/installer_test.py --installer SETUP.exe --zip PORTABLE.zip --run-line run_line.exe
                    --window-table WINDOW_TABLE --out DIR

The installer, run silently as the user, puts the program in the user's own
programs folder, with every licence it needs and its source offer, a
Start-menu shortcut and an "Apps & features" entry; the installed program
starts. While it runs, an install over it and its uninstall both stop with
status 2 and change nothing. An install over an older version (an installer
made here from the same script, with one more file) replaces every file and
removes the one no longer shipped, and keeps the user's own file. The
uninstaller removes all of it but the user's file, and leaves Windows' list
of uninstallers and another program's entry in it. An install into a folder
whose path has blanks and non-ASCII letters works; one onto a full disk or a
read-only one fails with status 2 and leaves nothing registered (run as root,
which can mount them). Listings of drive C and the registry before and after
each case are written to DIR. The zip, unpacked into a folder whose path has
blanks and non-ASCII letters, starts from there; every file its SOURCE.txt
names (the program's source and Debian's source package of Qt, whose
checksums match) lies beside the installer.
"""
import argparse
import contextlib
import filecmp
import hashlib
import os
import re
import shutil
import subprocess
import tempfile
import zipfile

import wine_session
from wine_session import check

PRODUCT = "Pebble's Latin Loan Word Dictionary"
UNINSTALL_LIST = r"Software\\Microsoft\\Windows\\CurrentVersion\\Uninstall"
UNINSTALL_KEY = UNINSTALL_LIST + r"\\LoanwordDictionary"
ANOTHER_KEY = UNINSTALL_LIST + r"\\AnotherProgram"
INSTALLER_SCRIPT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "dist", "win32",
                                "installer.nsi")
# What the zip and the install hold beside the program: its licence, the
# notices of what is linked into it, and the source offer.
NOTICES = ("LICENSE.txt", "glyph-font-OFL.txt", "Qt-LICENSE.txt", "MinGW-w64-runtime-LICENSE.txt",
           "GCC-runtime-LICENSE.txt", "SOURCE.txt")
# Wine's own bookkeeping, which any program run changes.
VOLATILE = re.compile(r"(\\Temp(\\|$)|/Temp/|windows/temp/|\\Explorer\\|\\Wine\\|\\ShellNoRoam\\"
                      r"|\\Session Manager\\|\\DynData|\\PerfData)", re.I)


def listing(prefix):
    """(files under drive C, registry keys), without Wine's bookkeeping."""
    drive = os.path.join(prefix, "drive_c")
    files = set()
    for folder, _, names in os.walk(drive):
        for name in names:
            path = os.path.relpath(os.path.join(folder, name), drive)
            if not VOLATILE.search("/" + path.replace(os.sep, "/") + "/"):
                files.add(path)
    keys = set()
    for hive in ("user.reg", "system.reg"):
        with open(os.path.join(prefix, hive), encoding="utf-8", errors="replace") as registry:
            for line in registry:
                match = re.match(r"^\[(.*)\]", line)
                if match and not VOLATILE.search(match.group(1)):
                    keys.add(f"{hive[:-4]}: {match.group(1)}")
    return files, keys


def write_listing(path, files, keys):
    with open(path, "w", encoding="utf-8") as out:
        out.write("\n".join(sorted(files) + [""] + sorted(keys)) + "\n")


def starts(s, exe, title):
    """The program at `exe` starts and shows its first window."""
    program = s.start(exe)
    try:
        s.wait_window(title)
    finally:
        wine_session.end(program)
        s.run(["wineserver", "--wait"], timeout=120)


class Prefix:
    """The Wine prefix the cases share, and what they do in it."""

    def __init__(self, s, out, run_line):
        self.s, self.out, self.run_line = s, out, run_line
        self.prefix = s.env["WINEPREFIX"]

    def listing(self, name):
        files, keys = listing(self.prefix)
        write_listing(os.path.join(self.out, f"listing-{name}.txt"), files, keys)
        return files, keys

    def run(self, program, *arguments, settle=True):
        """A Windows program's status, once Wine has settled (its registry
        written out): unless another program still runs. The command line is
        run as written (run_line.exe): NSIS reads /D= and _?= only unquoted,
        and Wine would quote an argument with blanks."""
        line = " ".join([f'"{self.s.wine_path(program)}"', *arguments])
        status = self.s.run(["wine", self.run_line, line], timeout=300, check=False).returncode
        if settle:
            self.s.run(["wineserver", "--wait"], timeout=300)
        return status

    def entry(self):
        """The values of the program's "Apps & features" entry ({} when there is none)."""
        with open(os.path.join(self.prefix, "user.reg"), encoding="utf-8", errors="replace") as registry:
            text = registry.read()
        if UNINSTALL_KEY + "]" not in text:
            return {}
        block = text.split(UNINSTALL_KEY + "]", 1)[1].split("\n[", 1)[0]
        return dict(re.findall(r'^"([^"]+)"=(.*)$', block, re.M))

    def unix(self, windows_path):
        return self.s.run(["winepath", "--unix", windows_path]).stdout.strip()


def older_installer(installer, folder):
    """An installer of version 0.9 from the same script, whose stage has one more file."""
    stage = installer[:-len("-setup.exe")]
    older = os.path.join(folder, "older-stage")
    shutil.copytree(stage, older)
    with open(os.path.join(older, "retired.txt"), "w") as retired:
        retired.write("a file the next version no longer ships\n")
    files = os.path.join(folder, "older-files.nsh")
    with open(files, "w") as out:
        out.write("!macro EachFile action\n")
        out.writelines(f'    !insertmacro ${{action}} "{name}"\n' for name in sorted(os.listdir(older)))
        out.write("!macroend\n")
    path = os.path.join(folder, "older-setup.exe")
    subprocess.run(["makensis", "-V2", "-INPUTCHARSET", "UTF8", f"-DSTAGE={older}", f"-DFILES={files}",
                    f"-DOUTFILE={path}", "-DVERSION=0.9", "-DFILE_VERSION=0.9.0.0", "-DHOMEPAGE=https://older.example/",
                    "-DICON=/usr/share/nsis/Contrib/Graphics/Icons/modern-install.ico", "-DINSTALLED_KIB=1",
                    INSTALLER_SCRIPT], check=True, stdout=subprocess.DEVNULL)
    return path


def source_offer(source_txt, downloads):
    """Problems with the source offer: every file SOURCE.txt names must lie
    beside the downloads, the program's source archive and Debian's source
    package of Qt, whose .dsc's checksums must match its archives."""
    named = re.findall(r"(?m)^ {4}(\S+\.(?:dsc|tar\.\w+))\r?$", source_txt)
    named += re.findall(r"\b(loanword-dictionary-[\d.]+-source\.tar\.xz)\b", source_txt)[:1]
    problems = [f"{name} is not beside the downloads" for name in named
                if not os.path.isfile(os.path.join(downloads, name))]
    dscs = [name for name in named if name.endswith(".dsc")]
    if len(dscs) != 1:
        problems.append(f"SOURCE.txt names {len(dscs)} Debian source descriptions")
    for dsc in dscs:
        path = os.path.join(downloads, dsc)
        if not os.path.isfile(path):
            continue
        text = open(path, encoding="utf-8", errors="replace").read()
        sums = re.search(r"(?m)^Checksums-Sha256:\n((?: .*\n)+)", text)
        listed = [line.split() for line in (sums.group(1).splitlines() if sums else [])]
        if not listed:
            problems.append(f"{dsc} lists no checksums")
        for digest, _, name in listed:
            if name not in named:
                problems.append(f"SOURCE.txt does not name {name}, which {dsc} lists")
            elif os.path.isfile(os.path.join(downloads, name)):
                with open(os.path.join(downloads, name), "rb") as archive:
                    if hashlib.file_digest(archive, "sha256").hexdigest() != digest:
                        problems.append(f"{name} does not match {dsc}'s checksum")
    return problems


def changed(before, after):
    return sorted((after[0] ^ before[0]) | (after[1] ^ before[1]))


@contextlib.contextmanager
def drive_t(p, name, mount_options):
    """A disk of its own (a tmpfs mounted with `mount_options`) as the
    prefix's drive T:, its folder given; None, said as a skip of `name`,
    where this user cannot mount one."""
    disk = tempfile.mkdtemp(prefix="installer-disk-")
    try:
        subprocess.run(["mount", "-t", "tmpfs", "-o", mount_options, "tmpfs", disk], check=True)
    except (OSError, subprocess.CalledProcessError):
        os.rmdir(disk)
        print(f"skip {name}: this user cannot mount a disk of its own")
        yield None
        return
    drive = os.path.join(p.prefix, "dosdevices", "t:")
    try:
        os.symlink(disk, drive)
        yield disk
    finally:
        if os.path.islink(drive):
            os.remove(drive)
        subprocess.run(["umount", disk], check=False)
        os.rmdir(disk)


def cannot_write(p, installer, name, mount_options):
    """An install into a folder on a disk mounted with `mount_options`: status 2, nothing registered."""
    with drive_t(p, name, mount_options) as disk:
        if disk is None:
            return
        before = p.listing(f"before-{name}")
        status = p.run(installer, "/S", r"/D=T:\Dictionary")
        after = p.listing(f"after-{name}")
        check(status == 2, f"{name}: the install ends with status 2 (it ended with {status})")
        check(not changed(before, after) and not p.entry(),
              f"{name}: nothing is left registered or installed" + "".join(f"\n     {c}" for c in changed(before, after)))
        left = os.listdir(disk)
        check(not left, f"{name}: nothing written is left on the disk ({left})")
        print(f"ok   {name}: status 2, nothing registered, nothing left")


def failed_upgrade(p, installer, older, default_folder, splash_title):
    """The older version on a disk with room for it but not for the new
    version's files beside it: the install over it ends with status 2 and
    the older version stays as it was, and starts. An install into another
    folder then removes it (its folder too), leaving one program, one entry
    and the one shortcut."""
    name = "a failed upgrade"
    stage = installer[:-len("-setup.exe")]
    stage_kib = sum(os.path.getsize(os.path.join(stage, f)) for f in os.listdir(stage)) // 1024
    with drive_t(p, name, f"size={stage_kib * 3 // 2}k") as disk:
        if disk is None:
            return
        folder = os.path.join(disk, "Dictionary")

        def contents():
            return {os.path.relpath(os.path.join(d, n), disk): open(os.path.join(d, n), "rb").read()
                    for d, _, names in os.walk(disk) for n in names}
        check(p.run(older, "/S", r"/D=T:\Dictionary") == 0, f"{name}: the older version installs on the small disk")
        before, files_before = p.listing(f"before-{name}"), contents()
        status = p.run(installer, "/S", r"/D=T:\Dictionary")
        after = p.listing(f"after-{name}")
        check(status == 2, f"{name}: the install ends with status 2 (it ended with {status})")
        left = changed(before, after)
        check(not left and contents() == files_before, f"{name}: the older version's files, shortcut and entry "
              "are as they were" + "".join(f"\n     {c}" for c in left))
        check(p.entry().get("DisplayVersion") == '"0.9"', f"{name}: the entry still names version 0.9")
        starts(p.s, os.path.join(folder, "loanword-dictionary.exe"), splash_title)
        print(f"ok   {name}: status 2, version 0.9 as it was, and it starts")

        check(p.run(installer, "/S", "/D=" + p.s.wine_path(default_folder)) == 0,
              "an install over version 0.9 into another folder ends with status 0")
        check(not os.path.exists(folder), "the older version's folder is gone"
              + (f" (left: {sorted(os.listdir(folder))})" if os.path.isdir(folder) else ""))
        entry = p.entry()
        check(entry.get("InstallLocation", "").strip('"').replace("\\\\", "\\").lower()
              == p.s.wine_path(default_folder).lower(), f"the entry names the new folder ({entry.get('InstallLocation')})")
        check(p.run(p.s.wine_path(os.path.join(default_folder, "uninstall.exe")), "/S") == 0,
              "the silent uninstall ends with status 0")
        check(not os.path.exists(default_folder) and not p.entry(), "nothing of either is left")
        print("ok   an install into another folder removed version 0.9 and its folder: one program, one entry")


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("--installer", required=True)
    parser.add_argument("--zip", required=True)
    parser.add_argument("--run-line", required=True, help="run_line.exe of the Windows build")
    parser.add_argument("--window-table", required=True)
    parser.add_argument("--out", required=True)
    args = parser.parse_args()
    os.makedirs(args.out, exist_ok=True)
    installer = os.path.abspath(args.installer)
    splash_title = subprocess.run([args.window_table, "--title", "splash"], check=True, stdout=subprocess.PIPE,
                                  text=True).stdout.rstrip("\n")

    with wine_session.session() as s, tempfile.TemporaryDirectory(prefix="installer-test-") as work:
        p = Prefix(s, args.out, os.path.abspath(args.run_line))
        # Windows' list of uninstallers holds another program's entry.
        s.run(["wine", "reg", "add", r"HKCU\Software\Microsoft\Windows\CurrentVersion\Uninstall\AnotherProgram",
               "/v", "DisplayName", "/d", "Another program", "/f"])
        s.run(["wineserver", "--wait"], timeout=120)
        before = p.listing("before-install")

        # ---------------------------------------------------------- install
        check(p.run(installer, "/S") == 0, "the silent install ends with status 0")
        installed = p.listing("installed")
        added_files = sorted(installed[0] - before[0])
        added_keys = sorted(installed[1] - before[1])
        print("info the install added:\n     " + "\n     ".join(added_files + added_keys))
        programs = [f for f in added_files if re.search(r"AppData/Local/Programs/Loanword Dictionary/", f)]
        check(any(f.endswith("/loanword-dictionary.exe") for f in programs)
              and any(f.endswith("/uninstall.exe") for f in programs),
              "the program and its uninstaller are in the user's own programs folder")
        missing = [n for n in NOTICES if not any(f.endswith("/" + n) for f in programs)]
        check(not missing, f"the install holds every licence and the source offer (missing: {missing})")
        check(any(re.search(r"Start Menu/Programs/" + re.escape(PRODUCT) + r"\.lnk$", f) for f in added_files),
              "a Start-menu shortcut")
        check(any(k.endswith(UNINSTALL_KEY) and k.startswith("user:") for k in added_keys),
              'an "Apps & features" entry of the user')
        entry = p.entry()
        for value in ("DisplayName", "DisplayIcon", "DisplayVersion", "Publisher", "UninstallString",
                      "URLInfoAbout", "HelpLink"):
            check(value in entry, f"the entry has its {value}")
        version = entry["DisplayVersion"].strip('"')

        exe = os.path.join(p.prefix, "drive_c", [f for f in programs if f.endswith("/loanword-dictionary.exe")][0])
        folder = os.path.dirname(exe)
        uninstaller = s.wine_path(os.path.join(folder, "uninstall.exe"))
        starts(s, exe, splash_title)
        print("ok   the installed program starts")

        # ---------------------------------------------------------- a running copy
        program = s.start(exe)
        try:
            s.wait_window(splash_title)
            install_status = p.run(installer, "/S", settle=False)
            # In place (_?=): the uninstaller's own status, where it otherwise
            # hands over to a copy of itself and ends at once.
            uninstall_status = p.run(uninstaller, "/S", "_?=" + s.wine_path(folder), settle=False)
        finally:
            wine_session.end(program)
            s.run(["wineserver", "--wait"], timeout=120)
        check(install_status == 2, f"an install over the running program ends with status 2 ({install_status})")
        check(uninstall_status == 2, f"the uninstall of the running program ends with status 2 ({uninstall_status})")
        left = changed(installed, p.listing("while-running"))
        check(not left, "with the program running, the install and the uninstall changed nothing"
                        + "".join(f"\n     {c}" for c in left))
        print("ok   with the program running, the install and the uninstall stop with status 2, nothing changed")

        # ---------------------------------------------------------- an upgrade
        check(p.run(uninstaller, "/S") == 0, "the silent uninstall ends with status 0")
        older = older_installer(installer, work)
        check(p.run(older, "/S") == 0, "the older version installs")
        check(os.path.isfile(os.path.join(folder, "retired.txt")) and p.entry().get("DisplayVersion") == '"0.9"',
              "the older version is installed, with its retired file")
        with open(os.path.join(folder, "my notes.txt"), "w") as notes:
            notes.write("the user's own file\n")
        # A second name for the shortcut's file: it still names the shortcut
        # after the upgrade only if the upgrade wrote over it in place.
        shortcut = os.path.join(p.prefix, "drive_c", [f for f in added_files if f.endswith(f"/{PRODUCT}.lnk")][0])
        pinned = os.path.join(work, "pinned.lnk")
        os.link(shortcut, pinned)
        check(p.run(installer, "/S") == 0, "the install over the older version ends with status 0")
        p.listing("upgraded")
        stage = installer[:-len("-setup.exe")]
        _, mismatched, errors = filecmp.cmpfiles(stage, folder, os.listdir(stage), shallow=False)
        check(not mismatched and not errors, f"every file is the new version's ({mismatched + errors})")
        check(not os.path.exists(os.path.join(folder, "retired.txt")), "the file no longer shipped is gone")
        check(os.path.isfile(os.path.join(folder, "my notes.txt")), "the user's own file stays")
        check(p.entry().get("DisplayVersion") == f'"{version}"', "the entry names the new version")
        check(os.path.isfile(shortcut) and os.path.samefile(shortcut, pinned),
              "the Start-menu shortcut was written over in place, never removed (a pin keeps it)")
        print(f"ok   the install over version 0.9 replaced every file, removed the retired one, "
              f"kept the user's and the shortcut, and names version {version}")

        # ---------------------------------------------------------- uninstall
        check(p.run(uninstaller, "/S") == 0, "the silent uninstall ends with status 0")
        after = p.listing("after-uninstall")
        left = changed(before, after)
        check(len(left) == 1 and left[0].endswith("/my notes.txt"),
              "the uninstall left nothing behind but the user's own file" + "".join(f"\n     {c}" for c in left))
        check(any(k.endswith(ANOTHER_KEY) for k in after[1]), "another program's entry stays")
        os.remove(os.path.join(folder, "my notes.txt"))
        os.rmdir(folder)
        print("ok   the uninstall removed everything it installed, and nothing else")

        # ---------------------------------------------------------- a failed upgrade
        failed_upgrade(p, installer, older, folder, splash_title)

        # ---------------------------------------------------------- other folders
        unusual = r"C:\users\Public\Programs ও Ñandú\Dictionary"
        check(p.run(installer, "/S", "/D=" + unusual) == 0, f"an install into {unusual} ends with status 0")
        unusual_exe = os.path.join(p.unix(unusual), "loanword-dictionary.exe")
        check(os.path.isfile(unusual_exe), f"the program is in {unusual}")
        starts(s, unusual_exe, splash_title)
        check(p.run(s.wine_path(os.path.join(p.unix(unusual), "uninstall.exe")), "/S") == 0
              and not changed(before, p.listing("after-unusual-folder")),
              f"the install into {unusual} is removed entirely")
        print(f"ok   installed into, started from, and removed from {unusual}")
        cannot_write(p, installer, "a full disk", "size=1m")
        cannot_write(p, installer, "a read-only disk", "ro,size=64m")

        # ---------------------------------------------------------- the zip
        folder = os.path.join(p.prefix, "drive_c", "users", "Public", "Programs ও Ñandú folder")
        with zipfile.ZipFile(args.zip) as archive:
            archive.extractall(folder)
            missing = [n for n in NOTICES if not any(name.endswith("/" + n) for name in archive.namelist())]
        check(not missing, f"the zip holds every licence and the source offer (missing: {missing})")
        offer = [n for n in archive.namelist() if n.endswith("/SOURCE.txt")][0]
        with zipfile.ZipFile(args.zip) as archive:
            problems = source_offer(archive.read(offer).decode("utf-8"), os.path.dirname(installer))
        check(not problems, "the complete source lies beside the downloads, as SOURCE.txt names it: "
              + ("; ".join(problems) or "every file, Qt's matching its .dsc"))
        print("ok   the complete source lies beside the downloads, as SOURCE.txt names it")
        portable = [os.path.join(d, n) for d, _, names in os.walk(folder) for n in names
                    if n == "loanword-dictionary.exe"]
        check(len(portable) == 1, "the zip holds the program")
        starts(s, portable[0], splash_title)
        print(f"ok   the portable program starts from {s.wine_path(portable[0])}")
    return 0


if __name__ == "__main__":
    wine_session.exit_with(main)
