#pragma once
// The stand-in's sign-in provider: id tokens signed RS256 with the seed's test key, and the key
// set it publishes for them, in the form the client fetches (a JSON Web Key Set).

#include <string>

#include <boost/json/object.hpp>

namespace devserver {

inline constexpr const char* kSignInKeyId = "standin-1";

// A token over `claims` (strings and whole numbers), its header naming `kid`; empty when the key
// cannot be read.
std::string SignIdToken(const std::string& privateKeyPem, const std::string& kid,
                        const boost::json::object& claims);
// {"keys": [{"kty": "RSA", "kid", "use": "sig", "alg": "RS256", "n", "e"}]} of the key's public
// half; an empty "keys" list when the key cannot be read.
boost::json::object KeySetOf(const std::string& privateKeyPem, const std::string& kid);

}  // namespace devserver
