#!/usr/bin/env python3
"""A joiner that speaks the game's wire by hand: it answers the host's hello, name and layout.

    Joiner.py PORT NAME LOG

Every line the host sends is written to LOG as it arrives. Ends when the host closes the
connection or after a minute.
"""
import socket
import sys
import time

port, name, log = int(sys.argv[1]), sys.argv[2], sys.argv[3]
answers = {b"IP": b"IP ^ 8. 2. 0\n", b"NM": b"NM " + name.encode("latin-1") + b"\n", b"LO": b"LO\n"}
with socket.create_connection(("127.0.0.1", port)) as s, open(log, "wb", buffering=0) as out:
    s.settimeout(0.5)
    pending = b""
    end = time.time() + 60
    while time.time() < end:
        try:
            data = s.recv(65536)
        except socket.timeout:
            continue
        if not data:
            break
        pending += data
        while b"\n" in pending:
            line, pending = pending.split(b"\n", 1)
            out.write(line + b"\n")
            if line[:2] in answers:
                s.sendall(answers[line[:2]])
