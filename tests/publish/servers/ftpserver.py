#!/usr/bin/python3
"""A throw-away FTP server for the publishing tests and the upload benchmark.

Serves ROOT on 127.0.0.1:PORT to one user. Modes: "plain" FTP, "explicit" FTPS with TLS
required on the control connection only. Prints "READY" once it listens.
"""
import argparse
import logging
import sys

from pyftpdlib.authorizers import DummyAuthorizer
from pyftpdlib.handlers import FTPHandler, ThrottledDTPHandler
from pyftpdlib.servers import FTPServer


def failing_uploads(base, reply):
    """A handler whose uploads end with reply (a full disk, an aborted transfer) once the data
    has arrived."""

    class Handler(base):
        storing = False

        def ftp_STOR(self, file, mode="w"):
            self.storing = True
            return super().ftp_STOR(file, mode)

        def respond(self, resp, *args, **kwargs):
            if self.storing and resp.startswith("226"):
                self.storing = False
                resp = reply
            return super().respond(resp, *args, **kwargs)

    return Handler


def refusing_renames(base, reply):
    """A handler that refuses to rename an upload's temporary name (".NAME.part") onto its name,
    as a server whose policy forbids it; other renames go through."""

    class Handler(base):
        def ftp_RNTO(self, path):
            if self._rnfr and self._rnfr.endswith(".part"):
                self._rnfr = None
                return self.respond(reply)
            return super().ftp_RNTO(path)

    return Handler


def without_mlst(base):
    """A handler that knows neither MLST nor MLSD, so its FEAT reply leaves them out (as
    vsftpd's): clients list with LIST."""

    class Handler(base):
        proto_cmds = {name: v for name, v in base.proto_cmds.items() if name not in ("MLST", "MLSD")}

    return Handler


def main():
    p = argparse.ArgumentParser()
    p.add_argument("--port", type=int, required=True)
    p.add_argument("--root", required=True)
    p.add_argument("--user", required=True)
    p.add_argument("--password", required=True)
    p.add_argument("--mode", choices=["plain", "explicit"], default="plain")
    p.add_argument("--cert", help="PEM file with the certificate and its key (explicit mode)")
    p.add_argument("--throttle", type=int, default=0, help="bytes per second a data connection reads")
    p.add_argument("--fail-uploads", help="the reply that ends every upload in place of 226")
    p.add_argument("--refuse-renames", help="the reply to renames of a .part file")
    p.add_argument("--no-mlst", action="store_true", help="offer no MLST or MLSD")
    p.add_argument("--verbose", action="store_true")
    a = p.parse_args()

    logging.basicConfig(level=logging.INFO if a.verbose else logging.ERROR, stream=sys.stderr)

    authorizer = DummyAuthorizer()
    authorizer.add_user(a.user, a.password, a.root, perm="elradfmwMT")

    if a.mode == "explicit":
        from pyftpdlib.handlers import TLS_FTPHandler

        handler = TLS_FTPHandler
        handler.certfile = a.cert
        handler.tls_control_required = True
        handler.tls_data_required = False
    else:
        handler = FTPHandler
    if a.fail_uploads:
        handler = failing_uploads(handler, a.fail_uploads)
    if a.refuse_renames:
        handler = refusing_renames(handler, a.refuse_renames)
    if a.no_mlst:
        handler = without_mlst(handler)
    handler.authorizer = authorizer
    handler.permit_foreign_addresses = False
    handler.banner = "Datelark test server ready."
    if a.throttle > 0:
        dtp = ThrottledDTPHandler
        dtp.read_limit = a.throttle
        handler.dtp_handler = dtp

    server = FTPServer(("127.0.0.1", a.port), handler)
    print("READY", flush=True)
    server.serve_forever()


if __name__ == "__main__":
    main()
