#pragma once

#include <filesystem>
#include <string>

namespace peer {

// Makes a fresh self-signed certificate for the loopback address (127.0.0.1 and "localhost") and
// its private key, as PEM files. The certificate is its own authority: a client that is given it
// as the authority file checks the peer's certificate and host name as it would any server's.
// False with `error` when a file cannot be made.
bool MakeSelfSignedCertificate(const std::filesystem::path& certificateFile, const std::filesystem::path& keyFile,
                               std::string& error);

// The certificate and key a peer made before in these files, when they still serve: both read,
// the key the certificate's own and owner-only, the certificate signed by it, for 127.0.0.1,
// valid now and for at least another day. Otherwise (or when there are none) a fresh pair, as
// MakeSelfSignedCertificate. Making a key costs milliseconds of every start-up; keeping it
// costs a returning player none.
bool KeepOrMakeSelfSignedCertificate(const std::filesystem::path& certificateFile, const std::filesystem::path& keyFile,
                                     std::string& error);

} // namespace peer
