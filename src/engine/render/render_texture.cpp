#include "engine/render/render_texture.h"

#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/assets.h"
#include "engine/log_capture.h"
#include "engine/workers.h"

namespace engine {
namespace {

// The live textures of the targets in existence. Main thread only, as targets are.
std::unordered_map<const TextureAsset*, const RenderTexture*>& Live() {
    static std::unordered_map<const TextureAsset*, const RenderTexture*> live;
    return live;
}

}  // namespace

// A drawing handed to a worker: it holds its own share of the surface, so it may finish after
// the target is gone. Whoever comes to it first, the worker or a reader, does it.
struct RenderTexture::Pending {
    std::shared_ptr<cairo_surface_t> surface;
    std::function<void(cairo_surface_t*)> draw;
    std::vector<LogCapture::Line> logged;
    WorkerShare share;

    // Never throws: a reader waiting for it must see it end.
    void Run() noexcept {
        LogCapture capture;
        try {
            draw(surface.get());
        } catch (...) {
            // The pixels stay as far as it got; nothing else to undo.
        }
        draw = nullptr;
        logged = capture.Take();
    }
};

RenderTexture::RenderTexture(std::string name, int width, int height)
    : name_(std::move(name)), image_(width, height) {
    if (!image_.Empty()) {
        texture_ = std::make_shared<const TextureAsset>(name_, image_.Surface());
        Live().emplace(texture_.get(), this);
    }
}

RenderTexture::~RenderTexture() {
    Settle();  // what its drawing logs is written as if it had drawn in place
    if (texture_ != nullptr) {
        Live().erase(texture_.get());
    }
}

Image RenderTexture::TakePixels() {
    Settle();
    if (texture_ != nullptr) {
        // No longer a target: its texture's pixels stay as they are.
        Live().erase(texture_.get());
        texture_.reset();
    }
    return std::exchange(image_, Image{});
}

uint64_t RenderTexture::RevisionOf(const TextureAsset& texture) {
    const auto it = Live().find(&texture);
    return it != Live().end() ? it->second->Revision() : 0;
}

bool RenderTexture::IsLive(const TextureAsset& texture) {
    return Live().contains(&texture);
}

bool RenderTexture::AwaitDrawn(const TextureAsset& texture) {
    const auto it = Live().find(&texture);
    if (it == Live().end()) {
        return false;
    }
    it->second->Settle();
    return true;
}

void RenderTexture::DrawAside(std::function<void(cairo_surface_t*)> draw, bool whole) {
    if (image_.Empty()) {
        return;
    }
    // A camera that redraws every frame would otherwise draw each frame's picture on the main
    // thread, for the worker had not come to the last one yet.
    Settle(whole);
    auto pending = std::make_shared<Pending>();
    pending->surface = image_.Surface();
    pending->draw = std::move(draw);
    pending_ = pending;
    // Aside: the frames go on while it draws, and wait for it only where its pixels are read.
    const Workers::Aside aside;
    Workers::Run([pending] { pending->share.DoOnWorker([&pending] { pending->Run(); }); });
}

void RenderTexture::Settle(bool drop) const {
    if (pending_ == nullptr) {
        return;
    }
    const std::shared_ptr<Pending> pending = std::move(pending_);
    pending_ = nullptr;
    pending->share.DoOrAwait([&pending, drop] {
        if (!drop) {
            pending->Run();
        }
    });
    LogCapture::Replay(pending->logged);
}

void RenderTexture::Clear(Color color) {
    Settle();
    auto channel = [](float v) {
        return static_cast<uint8_t>(v <= 0.0f ? 0 : v >= 1.0f ? 255 : v * 255.0f + 0.5f);
    };
    image_.Fill({channel(color.r), channel(color.g), channel(color.b), channel(color.a)});
    NoteDrawnOver();
}

}  // namespace engine
