/*
 * Encodes text fields as a multipart/form-data body and wraps it in a POST, using one boundary
 * string for both the body and the Content-Type header, because the receiver splits the body by
 * it.
 */
#include "engine/multipart_form.h"

#include <algorithm>
#include <atomic>
#include <cstdint>

namespace engine {

std::string MultipartBody(const FormFields& fields, std::string_view boundary) {
    std::string body;
    for (const auto& [name, value] : fields) {
        body += "--";
        body += boundary;
        body += "\r\nContent-Disposition: form-data; name=\"" + name + "\"\r\n\r\n";
        body += value;
        body += "\r\n";
    }
    // The trailing "--" marks the end of the form; with no fields, this line is the whole body.
    body += "--";
    body += boundary;
    body += "--\r\n";
    return body;
}

std::shared_ptr<WebRequest> PostForm(std::string url, const FormFields& fields) {
    static std::atomic<std::uint64_t> counter{0};
    std::string boundary;
    const auto inFields = [&fields](const std::string& text) {
        return std::any_of(fields.begin(), fields.end(), [&text](const auto& field) {
            return field.first.find(text) != std::string::npos ||
                   field.second.find(text) != std::string::npos;
        });
    };
    // Each try uses up a number: a field containing "runway-form-12" rules out "runway-form-1" as
    // well.
    do {
        boundary = "runway-form-" + std::to_string(counter.fetch_add(1));
    } while (inFields(boundary));
    return WebRequest::Post(std::move(url), MultipartBody(fields, boundary),
                            "multipart/form-data; boundary=" + boundary);
}

}  // namespace engine
