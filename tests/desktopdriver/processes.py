"""The environments the driver's processes start with, and their end."""
import os
import subprocess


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


def end_all(processes):
    """Ends processes, the last started first: terminated, then killed if
    one has not ended 10 s later."""
    for process in reversed(processes):
        if process.poll() is None:
            process.terminate()
            try:
                process.wait(timeout=10)
            except subprocess.TimeoutExpired:
                process.kill()
                process.wait()
    processes.clear()
