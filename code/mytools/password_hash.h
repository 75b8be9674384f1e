#pragma once
// The salted slow hash that stored passwords take in place of the keyed scramble: PBKDF2 with
// HMAC-SHA-512 over a random salt, kept as one text
//   "$pbkdf2-sha512$<iterations>$<salt in hex>$<digest in hex>".
// The scramble's key travels with the game to everyone who gets the file, so a scrambled password
// is as good as plain text; a hash gives nothing back but a way to check a guess. The leading '$'
// marks the form apart from the older forms: the scramble writes hexadecimal pairs and blanks only.
#include <cstdint>
#include <string>

// Work factor of new hashes; stored hashes carry their own, so it may rise without breaking them.
constexpr int32_t PASSWORD_HASH_ITERATIONS = 210000;
// A stored hash asking for more work than this is taken as damaged, so that a crafted file cannot
// hold the program in one check for minutes.
constexpr int32_t PASSWORD_HASH_MAX_ITERATIONS = 10000000;

// The stored form of the password (null counts as ""); "" when the system cannot give random salt
// or hash, which callers treat as a failure and keep what they had.
std::string make_password_hash(const char* password);
// The text has the hashed form's mark (whether or not the rest of it is sound).
bool is_password_hash(const char* stored);
// The password matches the stored hash. A damaged hash matches nothing.
bool check_password_hash(const char* password, const char* stored);
