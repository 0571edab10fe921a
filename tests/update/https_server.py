#!/usr/bin/env python3
"""A small HTTPS file server on 127.0.0.1 for the update check's tests.

Serves the files under --root with the given certificate and key on a free
port, which it writes to --port-file once it listens. A file "rules.json" in
the root changes how single paths are served, re-read on every request:

  {"/a/b.exe": {"redirect": "http://127.0.0.1:1/b.exe"},   # 302 to that address
   "/a/c.exe": {"truncate": 1000},                          # full length announced, 1000 bytes sent
   "/a/d.exe": {"chunk": 4096, "delay": 0.05},              # sent in pieces, pausing between them
   "/a/e.inf": {"length": 100},                             # 100 bytes announced, the whole file sent
   "/a/f.inf": {"length": "none"},                          # no length: the file, then the connection closes
   "/a/g.inf": {"length": "chunked"}}                       # chunked transfer encoding, no length

Every path asked for is added to "requests.log" in the root, a line each.

It stops on SIGTERM, and when the process that started it goes away.
"""

import argparse
import http.server
import json
import os
import signal
import ssl
import sys
import threading
import time


class Handler(http.server.BaseHTTPRequestHandler):
    protocol_version = "HTTP/1.1"

    def log_message(self, format, *args):
        pass

    def do_GET(self):
        path = self.path.split("?", 1)[0]
        with open(os.path.join(self.server.root, "requests.log"), "a") as log:
            log.write(path + "\n")
        rule = self.rules().get(path, {})
        if "redirect" in rule:
            self.send_response(302)
            self.send_header("Location", rule["redirect"])
            self.send_header("Content-Length", "0")
            self.end_headers()
            return
        file = os.path.normpath(os.path.join(self.server.root, path.lstrip("/")))
        if not file.startswith(self.server.root) or not os.path.isfile(file):
            self.send_error(404)
            return
        with open(file, "rb") as f:
            body = f.read()
        self.send_response(200)
        self.send_header("Content-Type", "application/octet-stream")
        length = rule.get("length", len(body))
        if length == "chunked":
            self.send_header("Transfer-Encoding", "chunked")
        elif length != "none":
            self.send_header("Content-Length", str(length))
        if length not in (len(body), "chunked"):
            # The body does not end where a length says, so the connection does.
            self.send_header("Connection", "close")
            self.close_connection = True
        self.end_headers()
        if length == "chunked":
            self.send_chunked(body, rule.get("chunk", 65536))
            return
        if "truncate" in rule:
            self.wfile.write(body[: rule["truncate"]])
            self.wfile.flush()
            self.close_connection = True
            return
        chunk = rule.get("chunk", len(body) or 1)
        for start in range(0, len(body), chunk):
            self.wfile.write(body[start : start + chunk])
            self.wfile.flush()
            time.sleep(rule.get("delay", 0))

    def send_chunked(self, body, chunk):
        for start in range(0, len(body), chunk):
            piece = body[start : start + chunk]
            self.wfile.write(b"%x\r\n%s\r\n" % (len(piece), piece))
        self.wfile.write(b"0\r\n\r\n")
        self.wfile.flush()

    def rules(self):
        try:
            with open(os.path.join(self.server.root, "rules.json")) as f:
                return json.load(f)
        except (OSError, ValueError):
            return {}


class Server(http.server.ThreadingHTTPServer):
    daemon_threads = True

    def handle_error(self, request, client_address):
        # Clients that give up mid-transfer (cancel, refused certificate) are expected.
        pass


def stop_when_orphaned(parent):
    while os.getppid() == parent:
        time.sleep(0.5)
    os._exit(0)


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--root", required=True)
    parser.add_argument("--cert", required=True)
    parser.add_argument("--key", required=True)
    parser.add_argument("--port-file", required=True)
    arguments = parser.parse_args()

    server = Server(("127.0.0.1", 0), Handler)
    server.root = os.path.realpath(arguments.root)
    context = ssl.SSLContext(ssl.PROTOCOL_TLS_SERVER)
    context.load_cert_chain(arguments.cert, arguments.key)
    server.socket = context.wrap_socket(server.socket, server_side=True)

    signal.signal(signal.SIGTERM, lambda *_: os._exit(0))
    threading.Thread(target=stop_when_orphaned, args=(os.getppid(),), daemon=True).start()
    with open(arguments.port_file + ".tmp", "w") as f:
        f.write(str(server.server_address[1]))
    os.replace(arguments.port_file + ".tmp", arguments.port_file)
    server.serve_forever()


if __name__ == "__main__":
    sys.exit(main())
