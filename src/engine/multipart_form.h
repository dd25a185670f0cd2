#pragma once
// A web request carrying a multipart/form-data body of text fields, the form some operators'
// servers take instead of JSON.

#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/web_request.h"

namespace engine {

using FormFields = std::vector<std::pair<std::string, std::string>>;

// The body that carries `fields` as text parts, in their order, between `boundary` lines.
std::string MultipartBody(const FormFields& fields, std::string_view boundary);

// A POST of `fields` as a multipart form, its Content-Type naming a boundary no field contains.
// Configure and send it like any other request.
std::shared_ptr<WebRequest> PostForm(std::string url, const FormFields& fields);

}  // namespace engine
