/*
 * Checks downloads, mail delivery and the reading of bundles without leaving the machine.
 * Transfers are polled to their end by errorOf(), where an empty error means success, and the
 * outcome is compared with what a LoopbackServer has noted. Many cases change one thing in
 * settings that otherwise work, so that a failure has a single cause. The notes also show how far
 * a refused transfer got, for instance that no login was sent.
 */
#include "LoopbackServer.h"
#include "platform/Bundle.h"
#include "platform/Files.h"
#include "platform/network/Download.h"

#include <arpa/inet.h>
#include <chrono>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <regex>
#include <set>
#include <sys/socket.h>

namespace marvoni {
namespace {

std::string errorOf(Transfer&& transfer) {
    while (!transfer.poll())
        usleep(500);
    return transfer.error();
}

// errorOf() only takes a reference, so despite the std::move it polls this very download, and its
// bytes can still be read afterwards.
std::string fetch(Download&& download) {
    return errorOf(std::move(download)).empty() ? download.bytes() : "failed";
}

TEST(Download, AcceptsOnlyAWholeSuccessfulAnswer) {
    LoopbackServer web("http");
    web.put("menu", "soup and bread");
    TemporaryDirectory home;
    // The space, percent sign and hash all have a meaning of their own in an address, so
    // addressOfFile() has to escape them for the file to be found.
    writeFile(home / "a 100% #1/menu", "pie");
    const std::string local = addressOfFile(home / "a 100% #1/menu");

    EXPECT_EQ(fetch(Download(web.address("menu"))), "soup and bread");
    EXPECT_EQ(fetch(Download(web.address("redirect/" + web.address("menu")))), "soup and bread");
    EXPECT_EQ(fetch(Download(local)), "pie");
    // The second argument limits the size: "soup and bread" has 14 bytes, more than the 5 allowed.
    EXPECT_EQ(fetch(Download(web.address("menu"), 5)), "failed");
    // The local file could be fetched directly above, but an answer from the web must not be able
    // to redirect to it.
    for (const std::string& path : {std::string("absent"), std::string("cut/menu"), "redirect/" + local})
        EXPECT_EQ(fetch(Download(web.address(path))), "failed") << path;
}

TEST(Download, VerifiesTheServerAndNeverStepsDownToHttp) {
    LoopbackServer secure("https"), plain("http");
    secure.put("menu", "soup");
    plain.put("menu", "soup");
    const std::string authority = secure.certificateAuthority();
    const std::string stepDown = secure.address("redirect/" + plain.address("menu"));

    EXPECT_EQ(fetch(Download(secure.address("menu"), 100, authority)), "soup");
    EXPECT_EQ(fetch(Download(secure.address("menu"))), "failed");
    EXPECT_EQ(fetch(Download(stepDown, 100, authority)), "failed");
    // The redirect has to be refused before anything is asked of the plain server. This is checked
    // before the next fetch, which starts at that server and would leave a request in its notes.
    EXPECT_EQ(plain.noted("requests"), "");
    EXPECT_EQ(fetch(Download(plain.address("redirect/" + stepDown), 100, authority)), "failed");
}

// A line with a lone dot ends a message in SMTP, and QUIT after it would be read as a command. The
// body arrives whole only if that dot is escaped on the way.
const Mail letter{.replyTo = "ann@example.org", .subject = "Praise", .body = "Très bon\r\n.\r\nQUIT"};

TEST(MailDelivery, AMessageArrivesWholeOverTls) {
    LoopbackServer server("smtp");
    EXPECT_EQ(errorOf(MailDelivery(server.mailSettings(), letter)), "");
    EXPECT_EQ(server.noted("logins"), "game@example.org\n");
    // The account that logged in sends it, in the envelope and in the header; the writer is where answers go.
    EXPECT_EQ(server.noted("mail"),
              "encrypted|game@example.org|support@example.org|game@example.org|ann@example.org|Praise|" + letter.body +
                  "\n");
}

TEST(MailDelivery, IsDatedInLocalTimeAndIdentifiedOnTheSendersDomain) {
    // In a POSIX TZ value the sign is reversed: IST-5:30 lies east of Greenwich, which the Date
    // header writes as +0530.
    setenv("TZ", "IST-5:30", 1);
    tzset();
    LoopbackServer server("smtp");
    MailSettings noAddress = server.mailSettings();
    // An account without an @ has no domain to offer, so the Message-ID falls back on the server's
    // name, 127.0.0.1.
    noAddress.account = "game";
    const std::time_t before = std::time(nullptr);
    // The same settings are used twice to show that two mails with equal content still get
    // different IDs.
    for (const MailSettings& settings : {server.mailSettings(), server.mailSettings(), noAddress})
        EXPECT_EQ(errorOf(MailDelivery(settings, letter)), "");
    const std::time_t after = std::time(nullptr);
    unsetenv("TZ");
    tzset();

    // Each line: Date as it came|the moment it names|Message-ID as it came.
    const std::string stamps = server.noted("stamps");
    // Group 3 is the moment in seconds, group 4 the whole Message-ID and group 5 its domain. The
    // iterator skips lines that do not match, so a malformed stamp shows up as a missing entry in
    // domains.
    const std::regex stamp(R"((Mon|Tue|Wed|Thu|Fri|Sat|Sun), \d\d (Jan|Feb|Mar|Apr|May|Jun|Jul|Aug|Sep|Oct|Nov|Dec) )"
                           R"(\d{4} \d\d:\d\d:\d\d \+0530\|(\d+)\|(<[^@<> ]+@([^<> ]+)>)\n)");
    std::set<std::string> ids;
    std::vector<std::string> domains;
    for (auto line = std::sregex_iterator(stamps.begin(), stamps.end(), stamp); line != std::sregex_iterator();
         ++line) {
        EXPECT_GE(std::stoll((*line)[3]), before);
        EXPECT_LE(std::stoll((*line)[3]), after);
        ids.insert((*line)[4]);
        domains.push_back((*line)[5]);
    }
    EXPECT_EQ(domains, (std::vector<std::string>{"example.org", "example.org", "127.0.0.1"})) << stamps;
    EXPECT_EQ(ids.size(), 3u) << stamps;
}

TEST(MailDelivery, NoLoginGoesToAServerThatHasNotProvedItself) {
    LoopbackServer server("smtp"), plain("plain-smtp");
    MailSettings untrusted = server.mailSettings(), wrongName = server.mailSettings();
    untrusted.certificateAuthority = "";
    // The authority is still the right one and only the name differs, so the failure comes from
    // comparing the name with the certificate.
    wrongName.server = "localhost";
    for (const MailSettings& settings : {untrusted, wrongName, plain.mailSettings(), MailSettings{}})
        EXPECT_NE(errorOf(MailDelivery(settings, letter)), "");
    // The settings are good, so only the line breaks can be the cause. Both "\r\n" and a bare "\n"
    // would start a new header line, and the message has to be refused before any login.
    for (const Mail& forged : {Mail{"ann@example.org", "Hi\r\nBcc: x@example.org", "."},
                               Mail{"ann@example.org\r\nBcc: x@example.org", "Hi", "."},
                               Mail{"ann@example.org\nFrom: boss@example.org", "Hi", "."}})
        EXPECT_NE(errorOf(MailDelivery(server.mailSettings(), forged)), "");
    EXPECT_EQ(server.noted("logins") + server.noted("mail") + plain.noted("logins") + plain.noted("mail"), "");
}

TEST(MailDelivery, AServerThatNeverAnswersCountsAsAFailureInTime) {
    // The system accepts the connection for it, and then nothing is ever said.
    const int silent = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    // The port is left at zero, so the system picks a free one, and getsockname() has to be asked
    // which it was.
    sockaddr_in address{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
    socklen_t size = sizeof address;
    ASSERT_EQ(bind(silent, reinterpret_cast<sockaddr*>(&address), size), 0);
    ASSERT_EQ(listen(silent, 1), 0);
    getsockname(silent, reinterpret_cast<sockaddr*>(&address), &size);
    MailSettings settings{"127.0.0.1", "game", "open sesame", "support@example.org", ntohs(address.sin_port)};
    settings.timeoutSeconds = 1;

    const auto start = std::chrono::steady_clock::now();
    const auto elapsed = [&] { return std::chrono::steady_clock::now() - start; };
    MailDelivery delivery(settings, letter);
    // The limit of 20 seconds makes a delivery that never gives up fail the test rather than hang
    // it.
    while (!delivery.poll() && elapsed() < std::chrono::seconds(20))
        usleep(1000);
    EXPECT_NE(delivery.error(), "");
    EXPECT_LT(elapsed(), std::chrono::seconds(10));
    close(silent);
}

TEST(Bundle, IsAcceptedOnlyWholeWithASceneAndPlainPaths) {
    const std::string sound = packBundle({{"hut/Table 6.scene.json", "{}"}, {"hut/tune.ogg", "la la la la"}});
    EXPECT_EQ(scenesOfBundle(sound), std::vector<std::string>{"Table 6"});

    std::string flipped = sound;
    // Only one letter changes and the length stays the same, so nothing but a check of the
    // contents can tell.
    flipped[sound.find("la la")] = 'd';
    const std::string bad[] = {"",
                               "<html>Not found</html>",
                               sound.substr(0, sound.size() - 9),
                               flipped,
                               packBundle({{"hut/tune.ogg", "la"}}),
                               packBundle({{"Table 6.scene.json", "{}"}, {"hut/../../save.db", ""}}),
                               packBundle({{"/Table 6.scene.json", "{}"}})};
    // On a failure, &bytes - bad prints the position of the entry in the array, since most of
    // these bytes would not be readable.
    for (const std::string& bytes : bad)
        EXPECT_EQ(scenesOfBundle(bytes), std::nullopt) << &bytes - bad;
}

} // namespace
} // namespace marvoni
