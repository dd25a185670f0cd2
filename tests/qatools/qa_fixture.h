#pragma once
// A bulk QA client on the stand-in: a ProbabilityCheck whose every address is the stand-in's,
// result files in the test's folder, and short back-offs so that retries fit a test.

#include <chrono>
#include <fstream>
#include <sstream>
#include <string>

#include "engine/object.h"
#include "qatools/ProbabilityCheck.h"
#include "support/engine_harness.h"
#include "support/stand_in.h"

namespace qatest {

class QaTest : public support::EngineTest, protected support::StandIn {
protected:
    void SetUp() override {
        ASSERT_NO_FATAL_FAILURE(Start());
        game.SetQaTools(true);
        qatools::QaSettings config;
        const std::string base = server.BaseUrl();
        for (qatools::QaServer* s : {&config.api, &config.qaApi, &config.globalTest,
                                     &config.loadBalanced, &config.nicknameApi, &config.admin}) {
            s->uri = base;
        }
        config.operatorName = "qa-bot";
        config.userIdFile = folder / "user_ids.txt";
        config.productList = {100};
        qa = engine::GameObject::Create("QA")->AddComponent<ProbabilityCheck>();
        qa->Configure(config, folder.Path());
        for (qatools::RetryPolicy* p : {&qa->sessionPolicy, &qa->requestPolicy}) {
            p->firstDelay = 0.01;
            p->maxDelay = 0.1;
            p->timeout = 1.0;
            p->connectTimeout = 1.0;
        }
    }

    bool Until(const std::function<bool()>& done, int seconds = 30) {
        const std::chrono::seconds span(seconds);
        return RunUntil(done, toolsTimeouts_ ? support::Patience::Paced(span)
                                             : support::Patience(span));
    }

    // The fixture's one-second request timeout suits a silence the stand-in makes on purpose;
    // under heavy loads a slow answer is no failure, so the tools' own timeouts stand, in real
    // time: the waits then keep the manual clock from running ahead of it. (Frames that take a
    // fraction of their sixtieth of a second would otherwise let the clock reach twenty seconds
    // in one, and a session request given up on while the stand-in still works on it opens a
    // session that ends the one the retry was given.)
    void KeepTheToolsTimeouts() {
        for (qatools::RetryPolicy* p : {&qa->sessionPolicy, &qa->requestPolicy}) {
            p->timeout = qatools::RetryPolicy{}.timeout;
            p->connectTimeout = qatools::RetryPolicy{}.connectTimeout;
        }
        toolsTimeouts_ = true;
    }

    static std::string FileText(const std::filesystem::path& path) {
        std::ifstream in(path, std::ios::binary);
        std::ostringstream text;
        text << in.rdbuf();
        return text.str();
    }

    ProbabilityCheck* qa = nullptr;

private:
    bool toolsTimeouts_ = false;
};

}  // namespace qatest
