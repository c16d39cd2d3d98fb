"""The environments the driver's processes start with, and their end."""
import os
import signal
import subprocess
import sys


def environment(changes, base=None):
    """An environment (this process's, unless `base`) with `changes`: a value
    of None unsets."""
    env = dict(os.environ if base is None else base)
    for name, value in changes.items():
        if value is None:
            env.pop(name, None)
        else:
            env[name] = value
    return env


def end(process, timeout=10):
    """Ends a process if it is still running: terminated, then killed if it
    has not ended `timeout` seconds later."""
    if process.poll() is None:
        process.terminate()
        try:
            process.wait(timeout=timeout)
        except subprocess.TimeoutExpired:
            process.kill()
            process.wait()


def end_all(processes):
    """Ends processes, the last started first (see end)."""
    for process in reversed(processes):
        end(process)
    processes.clear()


def exit_on_signals():
    """A signal that ends this process (SIGTERM, SIGINT, SIGHUP) becomes an
    exit, so that what it started is ended on the way out."""
    for ending in (signal.SIGTERM, signal.SIGINT, signal.SIGHUP):
        signal.signal(ending, lambda number, frame: sys.exit(128 + number))


def run_to_its_end(args, **options):
    """Runs a command and returns its exit status; the command is ended if
    this process exits first."""
    command = subprocess.Popen(args, **options)
    try:
        return command.wait()
    finally:
        end_all([command])
