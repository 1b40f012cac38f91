#!/usr/bin/env python3
"""Serves the web build, read-only, on the loopback address unless told
another.

    serve.py SITE_DIR [--host ADDR] [--port N] [--quiet] [--no-compress]
                      [--log FILE] [--rate MBIT] [--delay MS]

--host ADDR serves on that address instead (0.0.0.0: every address of the
machine), to try the build from a phone on the same network: anyone who can
reach the address can load every file of SITE_DIR. A browser treats such a
plain http:// address as insecure, so the offline copy, the one-tab lock and
the install are not there; docs/publish-web.md says how to host it for real.

Files go out gzipped to a browser that accepts it (each compressed once and
kept while it is unchanged), with Last-Modified, so that a browser or the
service worker asking again gets a 304 without the body.

For the benchmark and the tests: --log writes one JSON line a response
(path, status, encoding, the bytes written to the socket, headers included);
--rate shapes every response together to a link of that many Mbit/s and
--delay waits that long before each answer (the link's round trip).
"""
import argparse
import email.utils
import functools
import gzip
import http.server
import json
import os
import socket
import sys
import threading
import time

TYPES = {
    ".wasm": "application/wasm",
    ".js": "text/javascript",
    ".webmanifest": "application/manifest+json",
    ".data": "application/octet-stream",
    ".html": "text/html; charset=utf-8",
    ".png": "image/png",
    ".ogg": "audio/ogg",
}
# Already compressed: gzip would only add its header.
STORED = {".png", ".ogg"}


class Link:
    """One shaped link shared by every connection: a byte budget that fills
    at the link's rate, spent by whoever writes."""

    def __init__(self, mbit):
        self.rate = mbit * 1e6 / 8  # bytes a second
        self.lock = threading.Lock()
        self.free_at = time.monotonic()

    def send(self, write, data):
        step = max(1024, int(self.rate / 50))  # 20 ms of the link
        for at in range(0, len(data), step):
            chunk = data[at:at + step]
            with self.lock:
                now = time.monotonic()
                start = max(now, self.free_at)
                self.free_at = start + len(chunk) / self.rate
                wait = self.free_at - now
            time.sleep(wait)
            write(chunk)


class Compressed:
    """gzip bodies by path, made again when the file changes."""

    def __init__(self):
        self.lock = threading.Lock()
        self.kept = {}

    def get(self, path, stat):
        key = (stat.st_mtime_ns, stat.st_size)
        with self.lock:
            hit = self.kept.get(path)
            if hit and hit[0] == key:
                return hit[1]
        with open(path, "rb") as f:
            body = gzip.compress(f.read(), compresslevel=9, mtime=0)
        with self.lock:
            self.kept[path] = (key, body)
        return body


class Handler(http.server.SimpleHTTPRequestHandler):
    extensions_map = {**http.server.SimpleHTTPRequestHandler.extensions_map, **TYPES}
    protocol_version = "HTTP/1.1"

    def setup(self):
        super().setup()
        self.sent = 0
        link = self.server.link
        raw = self.wfile

        class Counted:
            def write(inner, data):
                self.sent += len(data)
                if link:
                    link.send(raw.write, data)
                else:
                    raw.write(data)
                return len(data)

            def flush(inner):
                raw.flush()

        self.raw_wfile = raw
        self.wfile = Counted()

    def finish(self):
        self.wfile = self.raw_wfile
        super().finish()

    def end_headers(self):
        # The service worker keeps the offline copy; the browser asks each time.
        self.send_header("Cache-Control", "no-cache")
        super().end_headers()

    def do_GET(self):
        self.sent = 0
        self.encoding = None
        if self.server.delay:
            time.sleep(self.server.delay)
        super().do_GET()

    def send_head(self):
        path = self.translate_path(self.path)
        if os.path.isdir(path):
            index = os.path.join(path, "index.html")
            if not self.path.split("?", 1)[0].endswith("/") or not os.path.isfile(index):
                return super().send_head()
            path = index
        try:
            stat = os.stat(path)
        except OSError:
            self.send_error(404, "File not found")
            return None
        if not os.path.isfile(path):
            self.send_error(404, "File not found")
            return None
        since = self.headers.get("If-Modified-Since")
        if since:
            try:
                when = email.utils.parsedate_to_datetime(since).timestamp()
            except (TypeError, ValueError, IndexError, OverflowError):
                when = None
            if when is not None and int(stat.st_mtime) <= when:
                self.send_response(304)
                self.send_header("Last-Modified", self.date_time_string(stat.st_mtime))
                self.send_header("Vary", "Accept-Encoding")
                self.end_headers()
                return None
        kind = self.guess_type(path)
        gzipped = (self.server.compress and os.path.splitext(path)[1] not in STORED
                   and "gzip" in self.headers.get("Accept-Encoding", ""))
        if gzipped:
            body = self.server.compressed.get(path, stat)
        else:
            with open(path, "rb") as f:
                body = f.read()
        self.send_response(200)
        self.send_header("Content-Type", kind)
        self.send_header("Content-Length", str(len(body)))
        self.send_header("Last-Modified", self.date_time_string(stat.st_mtime))
        self.send_header("Vary", "Accept-Encoding")
        if gzipped:
            self.send_header("Content-Encoding", "gzip")
            self.encoding = "gzip"
        self.end_headers()
        if self.command == "GET":
            self.wfile.write(body)
        return None

    def log_request(self, code="-", size="-"):
        self.status = code
        if not self.server.quiet:
            super().log_request(code, size)

    def handle_one_request(self):
        self.status = None
        try:
            super().handle_one_request()
        except ConnectionError:
            # (the browser went elsewhere before the answer was through)
            self.close_connection = True
            return
        if self.status is not None and self.server.log:
            line = json.dumps({"path": self.path, "status": int(self.status), "encoding": getattr(self, "encoding", None),
                               "bytes": self.sent, "time": time.time()})
            with self.server.log_lock:
                self.server.log.write(line + "\n")
                self.server.log.flush()

    def log_message(self, fmt, *args):
        if not self.server.quiet:
            super().log_message(fmt, *args)


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("site")
    parser.add_argument("--host", default="127.0.0.1", help="the address to serve on")
    parser.add_argument("--port", type=int, default=8080)
    parser.add_argument("--quiet", action="store_true")
    parser.add_argument("--no-compress", action="store_true")
    parser.add_argument("--log")
    parser.add_argument("--rate", type=float, help="Mbit/s of the shaped link")
    parser.add_argument("--delay", type=float, default=0, help="ms before each answer")
    args = parser.parse_args()
    handler = functools.partial(Handler, directory=args.site)
    try:
        kind = http.server.ThreadingHTTPServer
        if ":" in args.host:
            kind = type("Server6", (kind,), {"address_family": socket.AF_INET6})
        server = kind((args.host, args.port), handler)
    except OSError as e:
        sys.exit(f"cannot serve on {args.host}:{args.port}: {e.strerror}")
    server.daemon_threads = True
    server.quiet = args.quiet
    server.compress = not args.no_compress
    server.compressed = Compressed()
    server.link = Link(args.rate) if args.rate else None
    server.delay = args.delay / 1000
    server.log = open(args.log, "a") if args.log else None
    server.log_lock = threading.Lock()
    port = server.server_address[1]
    shown = f"[{args.host}]" if ":" in args.host else args.host
    if args.host in ("127.0.0.1", "localhost", "::1"):
        print(f"Quorvantel is served at http://{shown}:{port}/ (open it in a browser; Ctrl+C stops)", flush=True)
    else:
        print(f"Quorvantel is served read-only to the network at http://{shown}:{port}/: every device that can reach "
              f"this address can load it. Over plain http a browser keeps no offline copy and does not install it. "
              f"Ctrl+C stops.", flush=True)
    try:
        server.serve_forever()
    except KeyboardInterrupt:
        pass


if __name__ == "__main__":
    main()
