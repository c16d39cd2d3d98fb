#!/usr/bin/env python3
"""The Windows downloads signed with a certificate, checked with osslsigncode.

  tools/python tests/wine/signing_test.py --build BUILD_DIR --qt QT_PREFIX --qt-source QT_SOURCE_DIR
                    --run-line run_line.exe

A throwaway certificate authority and a code-signing certificate it issued
(made here with openssl, valid two days) sign a packaging of the build
(dist/win32/package with DICT_SIGN_PKCS12): the program in the zip, the
installer and the uninstaller it writes (installed under Wine) each carry a
signature that osslsigncode verifies against that authority, and a copy of
the program changed by one byte after signing does not verify. A
certificate that cannot be read stops the packaging with a message naming
it, and nothing is written as if it were signed.
"""
import argparse
import os
import subprocess
import tempfile
import zipfile

import wine_session
from wine_session import check

ROOT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..")


def openssl(*arguments, cwd):
    subprocess.run(["openssl", *arguments], cwd=cwd, check=True, stdout=subprocess.DEVNULL,
                   stderr=subprocess.PIPE)


def throwaway_certificate(folder):
    """(the authority's certificate, the signer's PKCS#12 file, its password file)."""
    with open(os.path.join(folder, "password"), "w") as password:
        password.write("throwaway\n")
    openssl("req", "-x509", "-newkey", "rsa:2048", "-nodes", "-keyout", "ca.key", "-out", "ca.pem", "-days", "2",
            "-subj", "/CN=Throwaway test authority", "-addext", "basicConstraints=critical,CA:TRUE",
            "-addext", "keyUsage=critical,keyCertSign,cRLSign", cwd=folder)
    openssl("req", "-newkey", "rsa:2048", "-nodes", "-keyout", "signer.key", "-out", "signer.csr",
            "-subj", "/CN=Throwaway code signer", cwd=folder)
    with open(os.path.join(folder, "signer.ext"), "w") as extensions:
        extensions.write("keyUsage=critical,digitalSignature\nextendedKeyUsage=codeSigning\n")
    openssl("x509", "-req", "-in", "signer.csr", "-CA", "ca.pem", "-CAkey", "ca.key", "-CAcreateserial",
            "-out", "signer.pem", "-days", "2", "-extfile", "signer.ext", cwd=folder)
    openssl("pkcs12", "-export", "-inkey", "signer.key", "-in", "signer.pem", "-certfile", "ca.pem",
            "-out", "signer.p12", "-passout", "file:password", cwd=folder)
    return (os.path.join(folder, "ca.pem"), os.path.join(folder, "signer.p12"),
            os.path.join(folder, "password"))


def package(args, out, **env):
    return subprocess.run([os.path.join(ROOT, "dist", "win32", "package"), args.build, args.qt, args.qt_source, out],
                          env=dict(os.environ, **env), stdout=subprocess.PIPE, stderr=subprocess.PIPE, text=True)


def verifies(path, authority):
    """osslsigncode's verdict on `path`'s signature against `authority`: (passed, its last line)."""
    result = subprocess.run(["osslsigncode", "verify", "-CAfile", authority, "-in", path],
                            stdout=subprocess.PIPE, stderr=subprocess.STDOUT, text=True)
    lines = result.stdout.strip().splitlines()
    return result.returncode == 0 and "Signature verification: ok" in result.stdout, (lines or [""])[-1]


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("--build", required=True)
    parser.add_argument("--qt", required=True)
    parser.add_argument("--qt-source", required=True)
    parser.add_argument("--run-line", required=True)
    args = parser.parse_args()
    with tempfile.TemporaryDirectory(prefix="signing-test-") as work:
        authority, pkcs12, password = throwaway_certificate(work)

        # A certificate that cannot be read: the packaging stops and says so.
        out = os.path.join(work, "unreadable")
        result = package(args, out, DICT_SIGN_PKCS12=os.path.join(work, "missing.p12"))
        check(result.returncode != 0 and "missing.p12" in result.stderr
              and not any(name.endswith("-setup.exe") for name in os.listdir(out) if os.path.isdir(out)),
              f"an unreadable certificate stops the packaging: {result.stderr.strip().splitlines()[-1:]}")

        out = os.path.join(work, "signed")
        result = package(args, out, DICT_SIGN_PKCS12=pkcs12, DICT_SIGN_PASSWORD_FILE=password)
        check(result.returncode == 0, f"the packaging with a certificate ends with status 0 {result.stderr[-2000:]}")
        installer, portable = result.stdout.splitlines()[:2]
        with zipfile.ZipFile(portable) as archive:
            name = [n for n in archive.namelist() if n.endswith("/loanword-dictionary.exe")][0]
            program = archive.extract(name, os.path.join(work, "zip"))
        tampered = program + ".tampered.exe"
        with open(program, "rb") as signed, open(tampered, "wb") as copy:
            data = bytearray(signed.read())
            data[len(data) // 2] ^= 0xFF
            copy.write(data)
        failed = 0
        with wine_session.session() as s:
            folder = os.path.join(s.env["WINEPREFIX"], "drive_c", "signed")
            line = f'"{s.wine_path(installer)}" /S /D=C:\\signed'
            status = s.run(["wine", args.run_line, line], timeout=300, check=False).returncode
            s.run(["wineserver", "--wait"], timeout=300)
            check(status == 0, f"the signed installer installs ({status})")
            for what, path, wanted in (("the installer", installer, True),
                                       ("the program in the zip", program, True),
                                       ("the installed program", os.path.join(folder, "loanword-dictionary.exe"), True),
                                       ("the uninstaller the installer wrote", os.path.join(folder, "uninstall.exe"),
                                        True),
                                       ("the program changed by one byte after signing", tampered, False)):
                passed, said = verifies(path, authority)
                ok = passed == wanted
                print(f"{'ok  ' if ok else 'FAIL'} {what}: {'verifies' if wanted else 'does not verify'} ({said})")
                failed += not ok
    return 1 if failed else 0


if __name__ == "__main__":
    wine_session.exit_with(main)
