"""A local HTTPS server for the updater tests.

Serves the routes of a JSON file that the test rewrites between requests and
logs every request as one JSON line. Binds 127.0.0.1 only, writes its port to
a file once listening, and exits by itself after --lifetime seconds so a
crashed test cannot leave it behind.
"""

import argparse
import http.server
import json
import os
import ssl
import threading
import time


def main():
    parser = argparse.ArgumentParser()
    for name in ("--cert", "--key", "--routes", "--log", "--port-file"):
        parser.add_argument(name, required=True)
    parser.add_argument("--lifetime", type=float, default=120)
    args = parser.parse_args()
    log_lock = threading.Lock()

    class Handler(http.server.BaseHTTPRequestHandler):
        protocol_version = "HTTP/1.1"

        def log_message(self, *unused):
            pass

        def do_GET(self):
            with log_lock, open(args.log, "a", encoding="utf-8") as log:
                headers = [[name.lower(), value] for name, value in self.headers.items()]
                log.write(json.dumps({"path": self.path, "headers": headers}) + "\n")
            with open(args.routes, encoding="utf-8") as file:
                route = json.load(file).get(self.path, {"status": 404})
            time.sleep(route.get("delay", 0))
            body = b""
            if "bodyFile" in route:
                with open(route["bodyFile"], "rb") as file:
                    body = file.read()
            elif "body" in route:
                body = route["body"].encode("utf-8")
            self.send_response(route.get("status", 200))
            for name, value in route.get("headers", {}).items():
                self.send_header(name, value)
            length = route.get("contentLength", "auto")
            if length == "auto":
                self.send_header("Content-Length", str(len(body)))
            elif length is None:
                # Without a length the body ends when the connection does.
                self.send_header("Connection", "close")
                self.close_connection = True
            else:
                self.send_header("Content-Length", length)
                self.send_header("Connection", "close")
                self.close_connection = True
            self.end_headers()
            try:
                if "trickle" in route:
                    # [bytes, seconds]: that many bytes, then a pause, until the body is sent.
                    size, pause = route["trickle"]
                    for start in range(0, len(body), size):
                        self.wfile.write(body[start : start + size])
                        self.wfile.flush()
                        time.sleep(pause)
                else:
                    self.wfile.write(body)
            except (BrokenPipeError, ConnectionResetError, ssl.SSLError):
                self.close_connection = True

    server = http.server.ThreadingHTTPServer(("127.0.0.1", 0), Handler)
    context = ssl.SSLContext(ssl.PROTOCOL_TLS_SERVER)
    context.load_cert_chain(args.cert, args.key)
    server.socket = context.wrap_socket(server.socket, server_side=True)
    timer = threading.Timer(args.lifetime, lambda: os._exit(0))
    timer.daemon = True
    timer.start()
    partial = args.port_file + ".partial"
    with open(partial, "w", encoding="utf-8") as file:
        file.write(str(server.server_address[1]))
    os.replace(partial, args.port_file)
    server.serve_forever()


if __name__ == "__main__":
    main()
