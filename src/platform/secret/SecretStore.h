#pragma once
#include <QString>

#include <array>
#include <stdexcept>

namespace secret {

// A secret that could not be read, stored or opened. The text names the secret or the key
// file, never a secret's value.
class SecretError : public std::runtime_error {
public:
    explicit SecretError(const QString& message) : std::runtime_error(message.toStdString()), message_(message) {}
    QString message() const { return message_; }  // for the user, in Portuguese

private:
    QString message_;
};

// The one way the system keeps a secret (a service password, a mail password, a token) in
// the database: AES-256-GCM on the client under a key the server never sees. The stored
// form is text, "zs1:" followed by the base64 of nonce, ciphertext and tag; every sealing
// draws a new random nonce. An empty value stays empty (there is no secret to keep).
//
// The key is a file of 32 random bytes in base64 that only its owner may read; the
// environment variable ZORVE_SECRET_KEY_FILE names it on every desk.
class SecretStore {
public:
    static constexpr std::size_t kKeySize = 32;
    static constexpr const char* kKeyFileSetting = "ZORVE_SECRET_KEY_FILE";

    explicit SecretStore(const std::array<unsigned char, kKeySize>& key) : key_(key) {}
    ~SecretStore();
    SecretStore(const SecretStore&) = default;
    SecretStore& operator=(const SecretStore&) = default;

    // Reads the key; refuses a file that its group or others may read.
    static SecretStore fromKeyFile(const QString& path);
    // The store of this process, from the key file the setting names; read on first use.
    static const SecretStore& configured();

    QString seal(const QString& value) const;
    // The value of a stored secret; `name` says which secret failed (e.g. the column).
    // Refuses a value not in the stored form, a value altered since it was sealed and a
    // value sealed under another key.
    QString open(const QString& stored, const QString& name) const;
    static bool isSealed(const QString& stored);

private:
    std::array<unsigned char, kKeySize> key_;
};

}  // namespace secret
