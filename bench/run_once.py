#!/usr/bin/env python3
"""Runs a command once; prints its elapsed seconds, its processor seconds
(user and system) and its peak resident memory in KB.

The clock stops when the program ends: the start of the measuring tools is
not counted (`date` around `/usr/bin/time` took about 20 ms on the benchmark
machine, as much for /bin/true as for a converter). The peak is never below
this interpreter's own, about 14 MB: the child begins as its copy.

usage: run_once.py STDERR_FILE COMMAND [ARG...]
"""
import os
import subprocess
import sys
import time


def main() -> int:
    stderr_file, *command = sys.argv[1:]
    with open(stderr_file, "wb") as errors:
        start = time.perf_counter()
        process = subprocess.Popen(command, stdout=subprocess.DEVNULL, stderr=errors)
        # The figures of this one child, not of all the interpreter waited for.
        _, status, usage = os.wait4(process.pid, 0)
        elapsed = time.perf_counter() - start
    code = os.waitstatus_to_exitcode(status)
    if code != 0:
        return code if code > 0 else 1
    print(f"{elapsed:.4f} {usage.ru_utime + usage.ru_stime:.4f} {usage.ru_maxrss}")
    return 0


if __name__ == "__main__":
    sys.exit(main())
