"""Runs Debian's orca with its debug file written line by line. Orca writes
that file through a block buffer, so what it said for the last key would
stay unwritten until later output fills the buffer. It also minds no other
Orca: Orca refuses to start beside any process of this user named orca,
and its --replace kills them all, the user's own screen reader or another
test's among them, though each of those reads a bus of its own.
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
script = runpy.run_path("/usr/bin/orca", run_name="orca_launcher")  # defined, not yet started
if "main" not in script:  # a launcher of another shape: as it is
    runpy.run_path("/usr/bin/orca", run_name="__main__")
    sys.exit(0)
main = script["main"]
# Orca 43 and 48 name the check otherOrcas, Orca 51 other_orcas.
for name in ("otherOrcas", "other_orcas"):
    if name in main.__globals__:
        main.__globals__[name] = lambda: []
sys.exit(main())
