/*
 * Checks how BuildConfig turns an XML build document into one record per store and settles on a
 * current store. Text goes in through LoadConfig, a path through LoadConfigFile, and a call
 * without arguments reads the shipped document. Records with default values exist before anything
 * is read, so a failed load still leaves a usable current record, and the failure tests lean on
 * that. The fixture documents are looked up under a content root that is replaced only while they
 * load.
 */
#include <gtest/gtest.h>

#include "engine/log/Log.h"
#include "engine/resources/Resources.h"
#include "game/data/BuildConfig.h"
#include "SourcePaths.h"

namespace {

// The root object lives until the return value has been built, so the name resolves inside the
// fixture folder during the load and the former root applies again afterwards. The name has no
// ending because kTextEndings supplies the ones to try.
std::optional<std::string> Fixture(const char* name)
{
    engine::ScopedContentRoot root(SP_FIXTURES_DIR "/data/build");
    return engine::Resources::Load(name, engine::Resources::kTextEndings);
}

} // namespace

TEST(BuildConfig, StoresAreReadAndTheCurrentOneIsPicked)
{
    BuildConfig config;
    config.LoadConfig(Fixture("Stores"), "Stores");
    EXPECT_EQ(config.currentStoreKey(), "AMAZON");
    const ConfigStore& amazon = config.currentConfigStore();
    EXPECT_EQ(amazon.bundleIdentifier, "com.example.amazon");
    EXPECT_EQ(amazon.bundleVersion, "2.3.4");
    EXPECT_EQ(amazon.buildVersion, "321");
    // 4294967295 is 2^32 - 1, the largest unsigned 32-bit value; a signed 32-bit read could not
    // hold it.
    EXPECT_EQ(amazon.deviceFilter, 4294967295u);
    EXPECT_TRUE(amazon.isDebug); // "TRUE": any letter case
    EXPECT_EQ(amazon.splitBuild, 2);
    EXPECT_EQ(amazon.isLowRes, 0); // optional elements left out keep their value
    EXPECT_TRUE(amazon.isRateInStore);
    EXPECT_EQ(amazon.defaultLanguage, 3);
    // The defaults of the stores the document does not mention.
    EXPECT_EQ(config.dicConfigStore.size(), 7u);
    EXPECT_EQ(config.dicConfigStore.at("IOS").bundleVersion, "1.0.0");
    EXPECT_EQ(config.dicConfigStore.at("IOS").buildName, "Korvax");
    // A store that is no Store member starts from empty values, not from the defaults.
    const ConfigStore& web = config.dicConfigStore.at("WEBSHOP");
    EXPECT_EQ(web.buildVersion, "999");
    EXPECT_EQ(web.isAab, 0);
}

TEST(BuildConfig, FailuresKeepWhatWasReadAndTheGoogleRecord)
{
    {
        BuildConfig config;
        config.LoadConfig(Fixture("UnknownCurrent"), "UnknownCurrent");
        // "IOS" is a store with defaults but no element: it is still in the map, so it becomes current.
        EXPECT_EQ(config.currentStoreKey(), "IOS");
    }
    {
        engine::ScopedLogCapture log;
        BuildConfig config;
        // The bad boolean ends the reading part way: records read up to that point stay, but the
        // current store remains GOOGLE.
        config.LoadConfig(Fixture("BadBool"), "BadBool");
        EXPECT_EQ(config.currentStoreKey(), "GOOGLE");
        EXPECT_EQ(config.dicConfigStore.at("AMAZON").buildVersion, "321"); // read before the failure
        EXPECT_EQ(config.dicConfigStore.at("WEBSHOP").buildVersion, "999");
        EXPECT_TRUE(log.Contains("Fail to read configuration file: BadBool"));
    }
    {
        engine::ScopedLogCapture log;
        BuildConfig config;
        config.LoadConfig(std::nullopt, "Version/Build");
        EXPECT_EQ(config.currentConfigStore().bundleVersion, "1.0.0");
        EXPECT_EQ(config.currentConfigStore().buildVersion, "000");
        EXPECT_TRUE(log.Contains("Fail to read configuration file: Version/Build"));
        // The build element is never closed, so the text is not well-formed XML. The same object
        // is used again to show that a second failure does not disturb the current store either.
        config.LoadConfig(std::string("<build><store/>"), "broken");
        EXPECT_EQ(config.currentStoreKey(), "GOOGLE");
    }
    {
        BuildConfig config;
        // A missing file leaves the defaults in place, and the same object can then load a good
        // file.
        config.LoadConfigFile(SP_FIXTURES_DIR "/data/build/NoSuchFile.xml");
        EXPECT_EQ(config.currentConfigStore().timeStamp, "0.0");
        config.LoadConfigFile(SP_FIXTURES_DIR "/data/build/Stores.xml");
        EXPECT_EQ(config.currentStoreKey(), "AMAZON");
    }
}

TEST(BuildConfig, TheShippedBuildFileHasEveryStore)
{
    engine::ScopedLogCapture log;
    BuildConfig config;
    config.LoadConfig();
    // An empty log is the evidence that the load succeeded, since a failure would be reported
    // there.
    EXPECT_TRUE(log.lines.empty());
    EXPECT_EQ(config.currentStoreKey(), "GOOGLE");
    for (Store store :
         {Store::GOOGLE, Store::CHINA_ANYSDK, Store::KOREA_NIA, Store::KOREA_TSTORE, Store::AMAZON, Store::IOS}) {
        const ConfigStore& record = config.dicConfigStore.at(std::string(StoreKey(store)));
        EXPECT_FALSE(record.bundleIdentifier.empty()) << StoreKey(store);
        EXPECT_FALSE(record.buildVersion.empty());
    }
    // Six entries are exactly the stores looped over above; a document that names one more, as the
    // WEBSHOP fixture does, gives seven.
    EXPECT_EQ(config.dicConfigStore.size(), 6u);
}
