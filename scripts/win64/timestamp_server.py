#!/usr/bin/env python3
"""An RFC 3161 time-stamp server for the Windows leg's signed build.

    timestamp_server.py FOLDER

FOLDER holds the time-stamping certificate and key made for the run
(tsa.pem, tsa.key) and the chain to its CA (ca.pem). The server answers
time-stamp requests posted to any path on 127.0.0.1 with openssl ts, and
writes its address to FOLDER/timestamp-server.txt once it listens.
"""
import http.server
import pathlib
import subprocess
import sys
import tempfile

CONFIGURATION = """
[tsa]
default_tsa = tsa_section
[tsa_section]
serial = {folder}/tsa-serial.txt
default_policy = 1.3.6.1.4.1.4146.2.3
digests = sha256
signer_digest = sha256
ess_cert_id_alg = sha256
accuracy = secs:1
ordering = yes
tsa_name = no
ess_cert_id_chain = no
"""


def make_handler(folder):
    configuration = folder / "tsa.cnf"
    configuration.write_text(CONFIGURATION.format(folder=folder))
    (folder / "tsa-serial.txt").write_text("01\n")

    class Handler(http.server.BaseHTTPRequestHandler):
        def do_POST(self):
            request = self.rfile.read(int(self.headers.get("Content-Length", "0")))
            with tempfile.TemporaryDirectory() as scratch:
                query = pathlib.Path(scratch) / "query.tsq"
                reply = pathlib.Path(scratch) / "reply.tsr"
                query.write_bytes(request)
                made = subprocess.run(
                    ["openssl", "ts", "-reply", "-config", str(configuration), "-queryfile", str(query),
                     "-signer", str(folder / "tsa.pem"), "-inkey", str(folder / "tsa.key"),
                     "-chain", str(folder / "ca.pem"), "-out", str(reply)], capture_output=True)
                if made.returncode != 0:
                    sys.stderr.write(made.stderr.decode(errors="replace"))
                    self.send_error(500, "no time-stamp")
                    return
                body = reply.read_bytes()
            self.send_response(200)
            self.send_header("Content-Type", "application/timestamp-reply")
            self.send_header("Content-Length", str(len(body)))
            self.end_headers()
            self.wfile.write(body)

        def log_message(self, format, *args):
            pass

    return Handler


def main():
    folder = pathlib.Path(sys.argv[1]).resolve()
    server = http.server.HTTPServer(("127.0.0.1", 0), make_handler(folder))
    address = folder / "timestamp-server.txt"
    address.with_suffix(".tmp").write_text(f"http://127.0.0.1:{server.server_port}/\n")
    address.with_suffix(".tmp").rename(address)
    server.serve_forever()


if __name__ == "__main__":
    main()
