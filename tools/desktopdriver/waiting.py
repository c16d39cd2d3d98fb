"""Waits on conditions up to a deadline, and the failure a test ends with."""
import os
import sys
import time

# A generous bound: it only stops a wait for something that never comes.
DEADLINE = 30


class Failure(Exception):
    """What a test found wrong; its message is the test's last line."""


def wait_for(what, condition, deadline=DEADLINE, watching=None, interval=0.05):
    """Returns condition()'s first value that is not None (or False), looking
    again every `interval` seconds until the deadline (seconds). An exception
    from the condition counts as not yet: an accessible object can go away
    while it is looked at. `watching`, a process: if it ends first, the wait
    fails at once. Raises Failure naming `what` when the deadline passes."""
    until = time.monotonic() + deadline
    while True:
        if watching is not None and watching.poll() is not None:
            raise Failure("%s: %s ended first, with status %d" %
                          (what, os.path.basename(str(watching.args[0])), watching.returncode))
        try:
            found = condition()
        except Failure:
            raise
        except Exception:
            found = None
        if found is not None and found is not False:
            return found
        if time.monotonic() > until:
            raise Failure("no %s after %d s" % (what, deadline))
        time.sleep(interval)


def wait_for_value(what, read, expected, deadline=DEADLINE, watching=None):
    """Waits until read() gives `expected`; a failure tells what it gave last."""
    seen = []

    def reached():
        seen[:] = [read()]
        return seen[0] == expected

    try:
        wait_for(what, reached, deadline, watching)
    except Failure as failure:
        if watching is not None and watching.poll() is not None:
            raise
        raise Failure("%s: expected %r, found %s" % (what, expected, repr(seen[0]) if seen else "nothing")) \
            from failure


def run_test(test):
    """Runs test() and exits with its outcome: a Failure prints "FAIL: ..."
    and exits 1; otherwise whatever test() returns (a summary) is printed."""
    try:
        summary = test()
    except Failure as failure:
        sys.exit("FAIL: %s" % failure)
    if summary:
        print(summary)
