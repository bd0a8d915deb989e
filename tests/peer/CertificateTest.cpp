/*
 * Checks when a start-up keeps the certificate and key on disk and when it makes a new pair. Each
 * test works in a folder of its own, makes a pair through KeepOrMake, changes one thing about the
 * files, then calls KeepOrMake again and compares the bytes. Unchanged bytes mean the pair was
 * kept, different ones that it was replaced. RewriteCertificateEndingIn varies the remaining life
 * alone, by signing a new certificate with the key already there.
 */
#include <gtest/gtest.h>

#include <openssl/evp.h>
#include <openssl/pem.h>
#include <openssl/x509.h>
#include <openssl/x509v3.h>

#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "peer/Certificate.h"

namespace {

namespace fs = std::filesystem;

// A file that cannot be opened reads as an empty string, which is why the tests also check that
// the contents are not empty.
std::string ReadAll(const fs::path& file)
{
    std::ifstream in(file, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

struct PeerFiles : ::testing::Test
{
    // The process id and test name keep runs side by side out of each other's files.
    fs::path folder =
        fs::path(::testing::TempDir()) / ("standpoint-peer-certificate-" + std::to_string(::getpid()) + "-" +
                                          ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::path certificate = folder / "peer-certificate.pem";
    fs::path key = folder / "peer-key.pem";

    // Clears what a stopped run may have left; the folder is not created here, so making the pair
    // has to create it.
    PeerFiles() { fs::remove_all(folder); }
    ~PeerFiles() override { fs::remove_all(folder); }

    void KeepOrMake()
    {
        std::string error;
        ASSERT_TRUE(peer::KeepOrMakeSelfSignedCertificate(certificate, key, error)) << error;
    }

    // Replaces the certificate by one of the kept key for the loopback address that ends in
    // `hoursLeft` hours.
    void RewriteCertificateEndingIn(long hoursLeft)
    {
        std::FILE* keyIn = std::fopen(key.c_str(), "rb");
        ASSERT_NE(keyIn, nullptr);
        EVP_PKEY* pair = PEM_read_PrivateKey(keyIn, nullptr, nullptr, nullptr);
        std::fclose(keyIn);
        ASSERT_NE(pair, nullptr);
        X509* cert = X509_new();
        // The field counts from zero, so 2 means version 3, which extensions such as the
        // alternative name below require.
        X509_set_version(cert, 2);
        ASN1_INTEGER_set(X509_get_serialNumber(cert), 7);
        // Starts an hour in the past, so the certificate is already valid when it is read.
        X509_gmtime_adj(X509_getm_notBefore(cert), -3600);
        X509_gmtime_adj(X509_getm_notAfter(cert), hoursLeft * 3600);
        X509_set_pubkey(cert, pair);
        X509_NAME* name = X509_get_subject_name(cert);
        X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC, reinterpret_cast<const unsigned char*>("test"), -1, -1, 0);
        // Subject and issuer are the same name, as a self-signed certificate needs.
        X509_set_issuer_name(cert, name);
        X509V3_CTX context;
        X509V3_set_ctx_nodb(&context);
        X509V3_set_ctx(&context, cert, cert, nullptr, nullptr, 0);
        X509_EXTENSION* san = X509V3_EXT_conf_nid(nullptr, &context, NID_subject_alt_name, "IP:127.0.0.1");
        X509_add_ext(cert, san, -1);
        // X509_add_ext stores a copy, so the extension made here is still ours to free.
        X509_EXTENSION_free(san);
        // Signing comes last because the signature covers every field set above.
        X509_sign(cert, pair, EVP_sha256());
        std::FILE* out = std::fopen(certificate.c_str(), "wb");
        ASSERT_NE(out, nullptr);
        PEM_write_X509(out, cert);
        std::fclose(out);
        X509_free(cert);
        EVP_PKEY_free(pair);
    }
};

TEST_F(PeerFiles, AStartUpKeepsThePairItMadeBeforeWhileItServes)
{
    KeepOrMake();
    const std::string firstCertificate = ReadAll(certificate);
    const std::string firstKey = ReadAll(key);
    ASSERT_FALSE(firstCertificate.empty());
    struct stat keyStat = {};
    ASSERT_EQ(::stat(key.c_str(), &keyStat), 0);
    // The mask drops the file type bits and leaves the permissions: read and write for the owner
    // alone.
    EXPECT_EQ(keyStat.st_mode & 0777, 0600u);

    KeepOrMake();
    EXPECT_EQ(ReadAll(certificate), firstCertificate);
    EXPECT_EQ(ReadAll(key), firstKey);

    // A day and a half left serves; half a day does not.
    RewriteCertificateEndingIn(36);
    const std::string longer = ReadAll(certificate);
    KeepOrMake();
    EXPECT_EQ(ReadAll(certificate), longer);
    RewriteCertificateEndingIn(12);
    const std::string shorter = ReadAll(certificate);
    KeepOrMake();
    EXPECT_NE(ReadAll(certificate), shorter);
    // The key changes as well: a certificate near its end is not renewed on the old key, the whole
    // pair is made again.
    EXPECT_NE(ReadAll(key), firstKey);
}

TEST_F(PeerFiles, APairThatNoLongerServesIsMadeAgain)
{
    struct Case
    {
        const char* what;
        // A plain function pointer, so the lambdas capture nothing and get the fixture as an
        // argument.
        void (*spoil)(PeerFiles&);
    };
    const Case cases[] = {
        {"a key others may read",
         [](PeerFiles& f) { fs::permissions(f.key, fs::perms::others_read, fs::perm_options::add); }},
        {"no certificate", [](PeerFiles& f) { fs::remove(f.certificate); }},
        {"no key", [](PeerFiles& f) { fs::remove(f.key); }},
        {"a certificate cut short",
         [](PeerFiles& f) {
             const std::string whole = ReadAll(f.certificate);
             // The temporary stream closes at the end of this statement, so the half file is on
             // disk before the next start-up reads it.
             std::ofstream(f.certificate, std::ios::binary | std::ios::trunc) << whole.substr(0, whole.size() / 2);
         }},
        {"the key of another pair",
         [](PeerFiles& f) {
             const fs::path other = f.folder / "other";
             std::string error;
             ASSERT_TRUE(peer::MakeSelfSignedCertificate(other / "c.pem", other / "k.pem", error)) << error;
             // Both files are now well formed by themselves; only the match between them is
             // broken.
             fs::copy_file(other / "k.pem", f.key, fs::copy_options::overwrite_existing);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Every case starts from a fresh pair, so one case's damage cannot cause the next one's
        // result.
        fs::remove_all(folder);
        KeepOrMake();
        const std::string before = ReadAll(certificate);
        c.spoil(*this);
        KeepOrMake();
        const std::string after = ReadAll(certificate);
        // A missing file would also differ from the old contents, so this check has to stand
        // beside the next one.
        EXPECT_FALSE(after.empty());
        EXPECT_NE(after, before);
        struct stat keyStat = {};
        ASSERT_EQ(::stat(key.c_str(), &keyStat), 0);
        EXPECT_EQ(keyStat.st_mode & 0777, 0600u);
        // What was made serves the next start-up as it is.
        KeepOrMake();
        EXPECT_EQ(ReadAll(certificate), after);
    }
}

} // namespace
