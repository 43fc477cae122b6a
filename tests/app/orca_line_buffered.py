"""Runs Debian's orca with its debug file written line by line. Orca writes
that file through a block buffer, so what it said for the last key would
stay unwritten until later output fills the buffer.
Usage: orca_line_buffered.py ORCA_ARGUMENTS... --debug-file FILE"""
import builtins
import runpy
import sys

LOG = sys.argv[sys.argv.index("--debug-file") + 1]
_open = builtins.open


def line_buffered_open(file, mode="r", buffering=-1, *args, **kwargs):
    if file == LOG and "w" in mode:
        buffering = 1
    return _open(file, mode, buffering, *args, **kwargs)


builtins.open = line_buffered_open
sys.argv[0] = "/usr/bin/orca"
runpy.run_path("/usr/bin/orca", run_name="__main__")
