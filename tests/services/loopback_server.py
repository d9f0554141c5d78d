"""Real servers on the loopback address, for the tests: loopback_server.py KIND DIRECTORY.

Prints its port, then serves until its standard input closes. DIRECTORY gets the authority's certificate (ca.pem).
  http, https   serve DIRECTORY/www and note each path in DIRECTORY/requests. /cut/NAME breaks off halfway,
                /slow/NAME stalls halfway and /redirect/ADDRESS redirects.
  smtp          offers STARTTLS; plain-smtp does not. Both note logins in DIRECTORY/logins and mail in DIRECTORY/mail:
                encryption|envelope sender|envelope recipients|From|Reply-To|Subject|text, and each mail's
                Date and Message-ID in DIRECTORY/stamps: Date|the moment it names, in seconds|Message-ID.
"""
import asyncio
import email
import email.policy
import http.server
import logging
import os
import socket
import ssl
import subprocess
import sys
import threading
import time

from aiosmtpd.smtp import SMTP, AuthResult


def note(name, line):
    with open(name, "a", encoding="utf-8") as file:
        print(line, file=file)


def tls_context():
    """A certificate for 127.0.0.1 alone, signed by an authority made on the spot."""
    new = "openssl req -x509 -newkey ec -pkeyopt ec_paramgen_curve:prime256v1 -nodes -days 2 "
    for command in (
        "-subj /CN=authority -keyout ca.key -out ca.pem",
        "-subj /CN=server -keyout server.key -out server.pem -CA ca.pem -CAkey ca.key"
        " -addext subjectAltName=IP:127.0.0.1",
    ):
        subprocess.run((new + command).split(), check=True, capture_output=True)
    context = ssl.SSLContext(ssl.PROTOCOL_TLS_SERVER)
    context.load_cert_chain("server.pem", "server.key")
    return context


class Files(http.server.BaseHTTPRequestHandler):
    def do_GET(self):
        note("requests", self.path)
        if self.path.startswith("/redirect/"):
            self.send_response(302)
            self.send_header("Location", self.path.removeprefix("/redirect/"))
            return self.end_headers()
        path = "www/" + os.path.basename(self.path.split("?")[0])
        if not os.path.isfile(path):
            return self.send_error(404)
        with open(path, "rb") as file:
            body = file.read()
        self.send_response(200)
        self.send_header("Content-Length", str(len(body)))
        self.end_headers()
        self.wfile.write(body[: len(body) // 2] if self.path.startswith(("/cut/", "/slow/")) else body)
        if self.path.startswith("/slow/"):
            time.sleep(60)

    def log_message(self, *_):
        pass


def stamp(message, name):
    """The header as it came, or what is wrong with it."""
    found = [value for key, value in message.raw_items() if key.lower() == name.lower()]
    if len(found) != 1:
        return f"{len(found)} of {name}"
    return f"malformed {found[0]}" if message[name].defects else found[0]


def moment(message):
    """The moment that the Date names, in seconds, if it names the right day too."""
    date = message["Date"]
    if date is None or date.datetime is None:
        return "no moment"
    if not stamp(message, "Date").startswith(date.datetime.strftime("%a, ")):
        return "the wrong day"
    return str(int(date.datetime.timestamp()))


class Mailbox:
    async def handle_DATA(self, server, session, envelope):
        message = email.message_from_bytes(envelope.content, policy=email.policy.default)
        encrypted = "encrypted" if session.ssl else "clear"
        headers = [message[name] or "" for name in ("From", "Reply-To", "Subject")]
        parts = [encrypted, envelope.mail_from, *envelope.rcpt_tos, *headers, message.get_body().get_content()]
        note("mail", "|".join(parts))
        note("stamps", "|".join([stamp(message, "Date"), moment(message), stamp(message, "Message-ID")]))
        return "250 OK"


def authenticate(server, session, envelope, mechanism, login):
    note("logins", login.login.decode())
    return AuthResult(success=login.password == b"open sesame", handled=False)


def serve_mail(context):
    logging.disable(logging.CRITICAL)
    listener = socket.create_server(("127.0.0.1", 0))
    loop = asyncio.new_event_loop()

    def conversation():
        return SMTP(Mailbox(), hostname="test", tls_context=context, authenticator=authenticate,
                    auth_require_tls=False, loop=loop)

    loop.run_until_complete(loop.create_server(conversation, sock=listener))
    return listener.getsockname()[1], loop.run_forever


def serve_files(context):
    server = http.server.ThreadingHTTPServer(("127.0.0.1", 0), Files)
    if context:
        server.socket = context.wrap_socket(server.socket, server_side=True)
    return server.server_port, server.serve_forever


kind, directory = sys.argv[1:]
os.chdir(directory)
serve = serve_mail if kind.endswith("smtp") else serve_files
port, run = serve(tls_context() if kind in ("https", "smtp") else None)
threading.Thread(target=run, daemon=True).start()
print(port, flush=True)
sys.stdin.read()
os._exit(0)
