// A human manager's password. It is kept as a salted slow hash: the key older files scrambled it
// with travels in the same record, so the scrambled form gave the password to anyone holding the
// file. That form is still read and accepted, and is replaced by the hash when it is next checked
// or saved.
#include "database.h"
#include "human_manager.h"
#include "password_hash.h"
#include "secret_text.h"
#include "trace_log.h"
#include "world.h"

namespace {

bool is_scrambled(const QELM_STRING& stored) {
    return !stored.is_empty() && !is_password_hash(stored.c_str());
}

// Replaces the stored form by the hash of `plain`; no text means no password. False (the old form
// kept) when the system cannot hash.
bool store_hash(QELM_STRING& stored, const char* plain) {
    if (!*plain) {
        stored.assign("");
        return true;
    }
    const std::string hashed = make_password_hash(plain);
    if (hashed.empty()) {
        trace_log("The password could not be hashed; the old form stays", "HUMAN_MANAGER::password");
        return false;
    }
    stored.assign(hashed.c_str());
    return true;
}

// The entered text against a stored password in either form; a scrambled one that matches is
// hashed on the spot.
bool matches(HUMAN_MANAGER& m, const char* entered) {
    if (m.password.is_empty()) return !*entered;
    if (!is_scrambled(m.password)) return check_password_hash(entered, m.password.c_str());
    const bool match = m.password == UTILITY_FUNCTIONS::get_encrypted_string(entered, m.own_key.c_str());
    if (match) store_hash(m.password, entered);
    return match;
}

} // namespace

bool HUMAN_MANAGER::set_password(const char* plain) {
    if (!store_hash(password, plain ? plain : "")) return false;
    password_verified = 1;
    return true;
}

bool HUMAN_MANAGER::is_access_open() const {
    if (password_verified || password.is_empty()) return true;
    return is_scrambled(password) && password == UTILITY_FUNCTIONS::get_encrypted_string("", own_key.c_str());
}

bool HUMAN_MANAGER::check_password(const char* entered) {
    if (!entered) return false;
    password_verified = matches(*this, entered) ? 1 : 0;
    return password_verified != 0;
}

bool HUMAN_MANAGER::verify_password(const char* entered) {
    if (!entered) return false;
    if (!use_password && !*entered) return true;
    if (matches(*this, entered)) return true;
    WORLD* world = current_database ? current_database->world : nullptr;
    if (!world || world->commissioner_password.is_empty()) return false;
    return world->password_verified || world->check_commissioner_password(entered);
}

void HUMAN_MANAGER::harden_password() {
    if (!is_scrambled(password)) return;
    const std::string plain = UTILITY_FUNCTIONS::get_decrypted_string(password.c_str(), own_key.c_str());
    store_hash(password, plain.c_str());
}
