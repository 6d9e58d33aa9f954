#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""A throw-away RFC 3161 time-stamp server for the signing test: answers
each HTTP POST of a time-stamp query with the reply `openssl ts -reply`
makes under the given configuration (its own TSA certificate and key).
Listens on 127.0.0.1 at a free port, which it prints on its first line,
and serves until it is ended. Nothing else: no TLS, no logging.

Usage: time_stamp_server.py TSA_CONFIG
"""
import http.server
import os
import subprocess
import sys
import tempfile

config = os.path.abspath(sys.argv[1])


class Handler(http.server.BaseHTTPRequestHandler):
    def do_POST(self):
        query = self.rfile.read(int(self.headers.get("Content-Length", 0)))
        with tempfile.TemporaryDirectory() as folder:
            asked = os.path.join(folder, "query.tsq")
            answer = os.path.join(folder, "reply.tsr")
            with open(asked, "wb") as f:
                f.write(query)
            made = subprocess.run(
                ["openssl", "ts", "-reply", "-config", config,
                 "-queryfile", asked, "-out", answer],
                cwd=os.path.dirname(config), capture_output=True)
            if made.returncode != 0:
                self.send_error(500)
                return
            with open(answer, "rb") as f:
                reply = f.read()
        self.send_response(200)
        self.send_header("Content-Type", "application/timestamp-reply")
        self.send_header("Content-Length", str(len(reply)))
        self.end_headers()
        self.wfile.write(reply)

    def log_message(self, *args):
        pass


server = http.server.HTTPServer(("127.0.0.1", 0), Handler)
print(server.server_address[1], flush=True)
server.serve_forever()
