/*
 * Keeps a self-signed P-256 certificate and its key on disk as a PEM pair. A pair from an earlier
 * start is tested first and kept if it passes; otherwise a new one is built in memory, signed, and
 * written with the key before the certificate. OpenSSL objects and open files are held by
 * unique_ptr with the deleters below, so an early return releases them.
 */
#include "peer/Certificate.h"

#include <openssl/evp.h>
#include <openssl/pem.h>
#include <openssl/x509.h>
#include <openssl/x509v3.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <ctime>
#include <memory>

namespace peer {

namespace {

struct KeyFree
{
    void operator()(EVP_PKEY* key) const { EVP_PKEY_free(key); }
};
struct CertFree
{
    void operator()(X509* cert) const { X509_free(cert); }
};
// unique_ptr does not call its deleter for null, so a failed fopen never reaches fclose.
struct FileClose
{
    void operator()(std::FILE* file) const { std::fclose(file); }
};

// The certificate is passed as both issuer and subject because it signs itself. The "hash" value
// is computed from the subject's public key, so the key must be set before that extension is
// added.
bool AddExtension(X509* cert, int nid, const char* value)
{
    X509V3_CTX context;
    X509V3_set_ctx_nodb(&context);
    X509V3_set_ctx(&context, cert, cert, nullptr, nullptr, 0);
    X509_EXTENSION* extension = X509V3_EXT_conf_nid(nullptr, &context, nid, value);
    if (!extension)
        return false;
    // X509_add_ext stores a copy, so the extension is freed here whether or not it was added; -1
    // appends it at the end.
    const bool added = X509_add_ext(cert, extension, -1) == 1;
    X509_EXTENSION_free(extension);
    return added;
}

// The days a kept certificate must still be valid for: no session outlives it.
constexpr int kKeptDaysLeft = 1;

// Whether the pair in the files is one this peer made and can use for another day.
bool StillServes(const std::filesystem::path& certificateFile, const std::filesystem::path& keyFile)
{
    // The key must be a regular file of this user with no group or other permission bits: mode
    // 0600 passes, while 0640 leaves 040 under the mask 077 and is turned down.
    struct stat keyStat = {};
    if (::stat(keyFile.c_str(), &keyStat) != 0 || !S_ISREG(keyStat.st_mode) || (keyStat.st_mode & 077) != 0 ||
        keyStat.st_uid != ::geteuid())
        return false;
    std::unique_ptr<std::FILE, FileClose> keyIn(std::fopen(keyFile.c_str(), "rb"));
    std::unique_ptr<std::FILE, FileClose> certIn(std::fopen(certificateFile.c_str(), "rb"));
    if (!keyIn || !certIn)
        return false;
    std::unique_ptr<EVP_PKEY, KeyFree> key(PEM_read_PrivateKey(keyIn.get(), nullptr, nullptr, nullptr));
    std::unique_ptr<X509, CertFree> cert(PEM_read_X509(certIn.get(), nullptr, nullptr, nullptr));
    if (!key || !cert)
        return false;
    std::time_t now = std::time(nullptr);
    std::time_t dayAhead = now + kKeptDaysLeft * 24 * 3600;
    // X509_cmp_time returns 0 for a time it cannot read, so the strict comparisons turn that into
    // a refusal. As new certificates run 30 days and one must remain, a pair is kept for about 29
    // days.
    return X509_check_private_key(cert.get(), key.get()) == 1 && X509_verify(cert.get(), key.get()) == 1 &&
           X509_check_ip_asc(cert.get(), "127.0.0.1", 0) == 1 &&
           X509_cmp_time(X509_get0_notBefore(cert.get()), &now) < 0 &&
           X509_cmp_time(X509_get0_notAfter(cert.get()), &dayAhead) > 0;
}

} // namespace

bool KeepOrMakeSelfSignedCertificate(const std::filesystem::path& certificateFile, const std::filesystem::path& keyFile,
                                     std::string& error)
{
    // A kept pair leaves the error text untouched; a pair that fails the test is no error either,
    // only a reason to make another.
    if (StillServes(certificateFile, keyFile))
        return true;
    return MakeSelfSignedCertificate(certificateFile, keyFile, error);
}

bool MakeSelfSignedCertificate(const std::filesystem::path& certificateFile, const std::filesystem::path& keyFile,
                               std::string& error)
{
    std::unique_ptr<EVP_PKEY, KeyFree> key(EVP_EC_gen("P-256"));
    std::unique_ptr<X509, CertFree> cert(X509_new());
    if (!key || !cert) {
        error = "cannot make a key";
        return false;
    }
    // The version field counts from zero: 2 means X.509 version 3, the one that may carry
    // extensions.
    X509_set_version(cert.get(), 2);
    // A random serial, so a client that saw an earlier peer's certificate never mixes the two.
    unsigned char serial[16];
    std::unique_ptr<std::FILE, FileClose> random(std::fopen("/dev/urandom", "rb"));
    if (!random || std::fread(serial, 1, sizeof(serial), random.get()) != sizeof(serial)) {
        error = "cannot read random bytes for the serial number";
        return false;
    }
    // With the top bit clear the number encodes in at most 16 bytes; with it set, DER would need a
    // leading zero byte to keep it positive.
    serial[0] &= 0x7F;
    BIGNUM* number = BN_bin2bn(serial, sizeof(serial), nullptr);
    ASN1_INTEGER* asn = number ? BN_to_ASN1_INTEGER(number, nullptr) : nullptr;
    BN_free(number);
    // From here each step runs only if all before it succeeded, so one check at the end covers
    // them. The serial is copied into the certificate, and the free functions accept null.
    bool ok = asn && X509_set_serialNumber(cert.get(), asn) == 1;
    ASN1_INTEGER_free(asn);
    // Starting an hour back leaves room for a client clock that runs slightly behind.
    ok = ok && X509_gmtime_adj(X509_getm_notBefore(cert.get()), -3600) != nullptr;
    ok = ok && X509_gmtime_adj(X509_getm_notAfter(cert.get()), 30L * 24 * 3600) != nullptr;
    ok = ok && X509_set_pubkey(cert.get(), key.get()) == 1;
    X509_NAME* name = X509_get_subject_name(cert.get());
    ok = ok && X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC,
                                          reinterpret_cast<const unsigned char*>("Standpoint local server peer"), -1,
                                          -1, 0) == 1;
    // Subject and issuer must be equal for the certificate to act as its own authority.
    ok = ok && X509_set_issuer_name(cert.get(), name) == 1;
    ok = ok && AddExtension(cert.get(), NID_basic_constraints, "critical,CA:TRUE");
    ok = ok && AddExtension(cert.get(), NID_key_usage, "critical,digitalSignature,keyCertSign");
    ok = ok && AddExtension(cert.get(), NID_ext_key_usage, "serverAuth");
    ok = ok && AddExtension(cert.get(), NID_subject_alt_name, "IP:127.0.0.1,DNS:localhost");
    ok = ok && AddExtension(cert.get(), NID_subject_key_identifier, "hash");
    // The signature covers the fields and extensions set above, so it has to come last.
    ok = ok && X509_sign(cert.get(), key.get(), EVP_sha256()) > 0;
    if (!ok) {
        error = "cannot make the certificate";
        return false;
    }
    std::error_code ignored;
    // A folder that cannot be made shows up below, when opening the file fails and sets the error.
    std::filesystem::create_directories(certificateFile.parent_path(), ignored);
    std::filesystem::create_directories(keyFile.parent_path(), ignored);
    // The key is readable by its owner only, from the moment the file exists.
    std::filesystem::remove(keyFile, ignored);
    // The mode 0600 counts only when open creates the file, which is why an older key file is
    // removed first.
    const int keyFd = ::open(keyFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    std::unique_ptr<std::FILE, FileClose> keyOut(keyFd >= 0 ? ::fdopen(keyFd, "wb") : nullptr);
    // When fdopen fails the descriptor still belongs to this function; on success fclose closes
    // it.
    if (!keyOut && keyFd >= 0)
        ::close(keyFd);
    if (!keyOut || PEM_write_PrivateKey(keyOut.get(), key.get(), nullptr, nullptr, 0, nullptr, nullptr) != 1) {
        error = "cannot write " + keyFile.string();
        return false;
    }
    keyOut.reset();
    std::unique_ptr<std::FILE, FileClose> certOut(std::fopen(certificateFile.c_str(), "wb"));
    if (!certOut || PEM_write_X509(certOut.get(), cert.get()) != 1) {
        error = "cannot write " + certificateFile.string();
        return false;
    }
    return true;
}

} // namespace peer
