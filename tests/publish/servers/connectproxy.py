#!/usr/bin/python3
"""A throw-away web proxy that only tunnels (HTTP CONNECT) to 127.0.0.1, for the tests.

Writes every request line it gets to LOG and answers anything but CONNECT with 405, so a
client that sends its FTP login in a plain GET request is caught. Prints "READY".
"""
import argparse
import base64
import socket
import threading


def pipe(a, b):
    try:
        while True:
            data = a.recv(65536)
            if not data:
                break
            b.sendall(data)
    except OSError:
        pass
    finally:
        for s in (a, b):
            try:
                s.shutdown(socket.SHUT_RDWR)
            except OSError:
                pass


def handle(conn, log, auth):
    data = b""
    while b"\r\n\r\n" not in data:
        chunk = conn.recv(4096)
        if not chunk:
            conn.close()
            return
        data += chunk
    head = data.split(b"\r\n\r\n", 1)[0].decode("latin-1")
    lines = head.split("\r\n")
    with open(log, "a") as f:
        f.write(lines[0] + "\n")
        for line in lines[1:]:
            if line.lower().startswith("proxy-authorization:"):
                f.write(line + "\n")
    parts = lines[0].split()
    if len(parts) < 2 or parts[0] != "CONNECT":
        conn.sendall(b"HTTP/1.1 405 Only CONNECT\r\nContent-Length: 0\r\n\r\n")
        conn.close()
        return
    if auth:
        wanted = "basic " + base64.b64encode(auth.encode()).decode()
        given = [l.split(":", 1)[1].strip().lower() for l in lines[1:] if l.lower().startswith("proxy-authorization:")]
        if not given or given[0] != wanted.lower():
            conn.sendall(b"HTTP/1.1 407 Proxy Authentication Required\r\nProxy-Authenticate: Basic realm=\"t\"\r\n"
                         b"Content-Length: 0\r\n\r\n")
            conn.close()
            return
    host, port = parts[1].rsplit(":", 1)
    if host not in ("127.0.0.1", "localhost"):
        conn.sendall(b"HTTP/1.1 403 Loopback only\r\nContent-Length: 0\r\n\r\n")
        conn.close()
        return
    upstream = socket.create_connection(("127.0.0.1", int(port)))
    conn.sendall(b"HTTP/1.1 200 Connection established\r\n\r\n")
    threading.Thread(target=pipe, args=(conn, upstream), daemon=True).start()
    threading.Thread(target=pipe, args=(upstream, conn), daemon=True).start()


def main():
    p = argparse.ArgumentParser()
    p.add_argument("--port", type=int, required=True)
    p.add_argument("--log", required=True)
    p.add_argument("--auth", default="", help="user:password the proxy demands")
    a = p.parse_args()
    server = socket.socket()
    server.setsockopt(socket.SOL_SOCKET, socket.SO_REUSEADDR, 1)
    server.bind(("127.0.0.1", a.port))
    server.listen(16)
    print("READY", flush=True)
    while True:
        conn, _ = server.accept()
        threading.Thread(target=handle, args=(conn, a.log, a.auth), daemon=True).start()


if __name__ == "__main__":
    main()
