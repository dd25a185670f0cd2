// The bulk client's requests: one WebRequest per try, awaited by the worker's routine.

#ifdef RUNWAY_QA_TOOLS

#include "qatools/QaClient.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <memory>
#include <sstream>

namespace qatools {
namespace json = boost::json;

std::string QaCall::Url() const {
    std::string url = base + path;
    char sep = '?';
    for (const auto& [key, value] : query) {
        url += sep;
        url += engine::UrlEncode(key) + "=" + engine::UrlEncode(value, {.keepCommas = true});
        sep = '&';
    }
    return url;
}

int64_t QaAnswer::Code() const {
    if (!json) {
        return 0;
    }
    const json::value* code = json->if_contains("code");
    if (code == nullptr) {
        return 0;
    }
    if (code->is_int64()) {
        return code->get_int64();
    }
    if (code->is_string()) {
        try {
            return std::stoll(std::string(code->get_string()));
        } catch (...) {
            return -1;
        }
    }
    return -1;
}

const json::value* QaAnswer::Msg() const {
    return json ? json->if_contains("msg") : nullptr;
}

bool QaAnswer::Succeeded() const {
    return Arrived() && json.has_value() && Code() == 0 && Msg() != nullptr;
}

double RetryPolicy::DelayBefore(int attempt) const {
    const double delay = firstDelay * std::pow(2.0, std::max(0, attempt - 2));
    return std::min(delay, maxDelay);
}

bool InFlightGate::TryTake() {
    if (limit_ > 0 && inFlight_ >= limit_) {
        return false;
    }
    ++inFlight_;
    most_ = std::max(most_, inFlight_);
    return true;
}

void InFlightGate::Give() {
    if (inFlight_ > 0) {
        --inFlight_;
    }
}

engine::Routine InFlightGate::Take() {
    while (!TryTake()) {
        co_await engine::NextFrame{};
    }
}

void LatencyBook::Record(const std::string& path, double milliseconds) {
    samples_[path].push_back(milliseconds);
}

size_t LatencyBook::Count(const std::string& path) const {
    auto it = samples_.find(path);
    return it == samples_.end() ? 0 : it->second.size();
}

double LatencyBook::Percentile(const std::string& path, double p) const {
    auto it = samples_.find(path);
    if (it == samples_.end() || it->second.empty()) {
        return 0;
    }
    std::vector<double> sorted = it->second;
    std::sort(sorted.begin(), sorted.end());
    const double rank = std::ceil(p / 100.0 * static_cast<double>(sorted.size()));
    const size_t index = static_cast<size_t>(std::clamp(rank, 1.0, double(sorted.size()))) - 1;
    return sorted[index];
}

std::vector<std::string> LatencyBook::Paths() const {
    std::vector<std::string> paths;
    for (const auto& [path, _] : samples_) {
        paths.push_back(path);
    }
    return paths;
}

std::string LatencyBook::Report() const {
    std::ostringstream out;
    out.setf(std::ios::fixed);
    out.precision(2);
    for (const auto& [path, list] : samples_) {
        out << path << " n=" << list.size() << " p50=" << Percentile(path, 50)
            << " p95=" << Percentile(path, 95) << " p99=" << Percentile(path, 99) << " ms\n";
    }
    return out.str();
}

bool Retryable(const QaAnswer& answer) {
    if (answer.state != engine::WebRequest::State::Finished) {
        return true;  // no answer at all: refused, dropped, timed out
    }
    if (answer.status >= 500 || answer.status == 429 || answer.status == 408) {
        return true;
    }
    // A 200 the tool cannot read, or one the server refused with a code: worth another try.
    return answer.status == 200;
}

std::string MaskToken(std::string_view text, std::string_view token) {
    std::string out(text);
    if (token.empty()) {
        return out;
    }
    for (size_t at = out.find(token); at != std::string::npos; at = out.find(token, at)) {
        out.replace(at, token.size(), "<session>");
        at += 9;
    }
    return out;
}

namespace {

void ReadAnswer(const engine::WebRequest& request, QaAnswer& out) {
    out.state = request.GetState();
    out.status = request.Status();
    out.text = request.Body();
    out.errorText = request.ErrorText();
    out.json.reset();
    boost::system::error_code ec;
    json::value parsed = json::parse(out.text, ec);
    if (!ec && parsed.is_object()) {
        out.json = std::move(parsed.get_object());
    }
}

}  // namespace

engine::Routine Send(QaCall call, QaAnswer& out, SendOptions options) {
    const std::string url = call.Url();
    const std::string body = call.body ? json::serialize(*call.body) : std::string();
    for (int attempt = 1;; ++attempt) {
        if (attempt > 1) {
            co_await engine::WaitForSecondsRealtime{
                static_cast<float>(options.policy.DelayBefore(attempt))};
        }
        if (options.gate != nullptr) {
            co_await options.gate->Take();
        }
        auto request = engine::WebRequest::Create(call.method, url);
        if (call.body) {
            request->SetBody(body);
        }
        if (!call.contentType.empty()) {
            request->SetHeader("Content-Type", call.contentType);
        }
        request->SetTimeout(options.policy.timeout);
        request->SetConnectTimeout(options.policy.connectTimeout);
        const auto sent = std::chrono::steady_clock::now();
        request->Send();
        co_await engine::WaitFor(request);
        if (options.gate != nullptr) {
            options.gate->Give();
        }
        ReadAnswer(*request, out);
        out.attempts = attempt;
        out.milliseconds =
            std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - sent)
                .count();
        if (options.book != nullptr && out.state == engine::WebRequest::State::Finished) {
            options.book->Record(call.path, out.milliseconds);
        }
        const bool accepted = options.accept ? options.accept(out) : out.Succeeded();
        if (accepted || !Retryable(out) || attempt >= options.policy.maxAttempts) {
            co_return;
        }
    }
}

}  // namespace qatools

#endif
