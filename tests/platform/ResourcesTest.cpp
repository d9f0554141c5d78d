#include "platform/Files.h"
#include "platform/PhysfsResources.h"
#include "platform/TemporaryDirectory.h"

#include <gtest/gtest.h>

namespace marvoni {
namespace {

TEST(Resources, ABundleAddsFilesWhileMountedButReplacesNone) {
    TemporaryDirectory home;
    writeFile(home / "content/art/coin.svg", "built in");
    writeFile(home / "secret", "outside");
    writeFile(home / "bundle/art/coin.svg", "replaced");
    writeFile(home / "bundle/Table 6.json", "hut");
    ASSERT_EQ(std::system(("cd '" + home / "bundle' && zip -qr ../bundle.zip .").c_str()), 0);

    PhysfsResources resources({home / "content"});
    EXPECT_FALSE(resources.mountBundle("six", "not a zip"));
    const int before = resources.revision();
    ASSERT_TRUE(resources.mountBundle("six", *readFile(home / "bundle.zip")));
    EXPECT_NE(resources.revision(), before);
    EXPECT_EQ(resources.files(), (std::vector<std::string>{"Table 6.json", "art/coin.svg"}));
    EXPECT_EQ(resources.read("Table 6.json"), "hut");
    EXPECT_EQ(resources.read("art/coin.svg"), "built in");
    EXPECT_EQ(resources.read("../secret"), std::nullopt);
    EXPECT_FALSE(resources.exists("art"));

    resources.unmountBundle("six");
    EXPECT_FALSE(resources.exists("Table 6.json"));
}

TEST(Resources, MissingContentIsAnErrorThatLeavesNothingBehind) {
    EXPECT_THROW(PhysfsResources({"/no/such/content"}), std::runtime_error);
    EXPECT_TRUE(PhysfsResources().files().empty());
}

} // namespace
} // namespace marvoni
