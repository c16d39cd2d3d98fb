"""How the program ends where it cannot go on, and a table of such cases."""
import subprocess

from .processes import environment  # noqa: F401 (the cases' environments)
from .waiting import Failure

PROGRAM_NAME = "loanword-dictionary"


def expect_one_line(status, stderr, saying=""):
    """The line the program said, when it ended with status 1 and said
    exactly one line of its own on standard error, holding `saying`;
    otherwise raises Failure."""
    lines = stderr.splitlines()
    if status != 1 or len(lines) != 1 or not lines[0].startswith(PROGRAM_NAME + ": " + saying):
        raise Failure("status %s, standard error: %r" % (status, stderr))
    return lines[0]


def run_alone(program, environment, deadline=60):
    """Runs the program to its end with `environment`; its status and
    standard error."""
    result = subprocess.run([program], env=environment, stdin=subprocess.DEVNULL, capture_output=True, text=True,
                            timeout=deadline)
    return result.returncode, result.stderr


def run_cases(cases):
    """Runs (name, case) pairs: case() returns what it saw, or raises Failure.
    Prints "ok NAME: SEEN" or "FAIL NAME: WHY" for each, and raises Failure
    naming the failed cases once all have run."""
    failed = []
    for name, case in cases:
        try:
            print("ok %s: %s" % (name, case()), flush=True)
        except Failure as failure:
            print("FAIL %s: %s" % (name, failure), flush=True)
            failed.append(name)
    if failed:
        raise Failure("%d of %d cases failed: %s" % (len(failed), len(cases), ", ".join(failed)))
    return "%d cases passed" % len(cases)
