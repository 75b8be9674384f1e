// The commissioner password: kept as a salted hash, with the scrambled form of older games still
// accepted once and then replaced.
#include "password_hash.h"
#include "secret_text.h"
#include "trace_log.h"
#include "world.h"

namespace {

// The plain text a scrambled password stands for. The scramble cannot mark a failed unscramble,
// so any text without the hash mark is taken as scrambled.
std::string unscramble(const QELM_STRING& scrambled, const QELM_STRING& key) {
    return UTILITY_FUNCTIONS::get_decrypted_string(scrambled.c_str(), key.c_str());
}

// Replaces the stored form by the hash of `plain`, even an empty one: a scrambled text that
// stands for nothing still guards the game, so it must not turn into "no password".
bool store_hash(QELM_STRING& stored, const char* plain) {
    std::string hashed = make_password_hash(plain);
    if (hashed.empty()) {
        trace_log("The password could not be hashed; the old form stays", "WORLD::commissioner_password");
        return false;
    }
    stored.assign(hashed.c_str());
    return true;
}

} // namespace

bool WORLD::set_commissioner_password(const char* password) {
    if (!password || !*password) {
        commissioner_password.assign("");
        return true;
    }
    return store_hash(commissioner_password, password);
}

bool WORLD::check_commissioner_password(const char* entered) {
    const char* text = entered ? entered : "";
    bool match = false;
    if (commissioner_password.is_empty()) {
        match = !*text;
    } else if (is_password_hash(commissioner_password.c_str())) {
        match = check_password_hash(text, commissioner_password.c_str());
    } else {
        match = unscramble(commissioner_password, password_key) == text;
        if (match) store_hash(commissioner_password, text);
    }
    password_verified = match ? 1 : 0;
    return match;
}

void WORLD::harden_commissioner_password() {
    if (commissioner_password.is_empty() || is_password_hash(commissioner_password.c_str())) return;
    store_hash(commissioner_password, unscramble(commissioner_password, password_key).c_str());
}
