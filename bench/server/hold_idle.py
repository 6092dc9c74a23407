#!/usr/bin/env python3
"""Holds N idle connections to a port (sending nothing) until killed.

    hold_idle.py PORT N [PER_ADDRESS]

They come from 127.0.0.2, 127.0.0.3, ... with PER_ADDRESS (default 250) on
each, under the service's cap per address. Prints "holding N" once open."""
import resource
import signal
import socket
import sys

port, count = int(sys.argv[1]), int(sys.argv[2])
per_address = int(sys.argv[3]) if len(sys.argv) > 3 else 250
soft, hard = resource.getrlimit(resource.RLIMIT_NOFILE)
resource.setrlimit(resource.RLIMIT_NOFILE, (hard, hard))
held = []
for i in range(count):
    s = socket.socket()
    s.bind(("127.0.0.%d" % (2 + i // per_address), 0))
    s.connect(("127.0.0.1", port))
    held.append(s)
print("holding %d" % len(held), flush=True)
signal.sigwait([signal.SIGTERM, signal.SIGINT])
