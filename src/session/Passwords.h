#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace db {
class Query;
}
namespace ini {
class IniFile;
}

// The users' passwords: a salted slow hash for every password set or checked from now on,
// and the old reversible encoding, still read so that an old password works once.
namespace passwords {

// Offset and factor of the old encoding; they live in Setting.ini so that they are no
// longer a constant of the program.
struct OldKey {
    std::int64_t offset = 13;
    std::int64_t factor = 7;
};
OldKey old_key(const ini::IniFile& settings);

// A password has at most four digits; every box a password is typed into holds no more.
inline constexpr int max_digits = 4;

// The password as a number; anything else is a db::DbError of kind Conversion, whose text
// never repeats what was typed.
std::int64_t password_number(const std::string& text);

// The old encoding with the role digit ('1' moderator, '0' ordinary user) and its inverse.
std::string Encode_pass(const std::string& password, char role_digit, OldKey key);
std::string Decode_pass(const std::string& stored, OldKey key);
// The role digit of a stored loginfo: true for a moderator; false for any text that does
// not read as a number.
bool is_moderator(const std::string& loginfo, OldKey key);
// What loginfo holds once the password lives in the hash: only the role survives the
// decoding, and no typed password encodes to it.
std::string role_marker(bool moderator, OldKey key);

std::string hash(const std::string& password);
bool verify(const std::string& stored_hash, const std::string& password);

// One row of microsoft_sql as the windows need it.
struct StoredUser {
    std::string loginfo;
    std::string pwhash;
    std::string setting;
    std::string doc;
    std::string rep;
    std::string tools;
};
std::optional<StoredUser> read_user(db::Query& query, const std::string& logid);
bool user_exists(db::Query& query, const std::string& logid);
int moderator_count(db::Query& query, OldKey key);

// Checks a typed password. A match with the old encoding replaces it with the hash at
// once, so the old form is accepted only this one time.
bool check_password(db::Query& query, const std::string& logid, const std::string& password, OldKey key);
// Sets the password (hash) and the role of an existing row.
void set_password(db::Query& query, const std::string& logid, const std::string& password, bool moderator,
                  OldKey key);

}  // namespace passwords
