/*
 * Runs the callback at once when writing is already granted; the other states drop it and either
 * ask the player or emit a signal.
 */
#include "core/PermissionChecker.h"

#include "engine/platform/photo_gallery.h"
#include "engine/platform/platform.h"

void PermissionChecker::CheckPermissionAboutWriteExternalStorage(std::function<void()> callback) {
    engine::PhotoGallery& gallery = engine::Platform::Gallery();
    switch (gallery.WritePermission()) {
        case engine::PermissionState::Granted:
            if (callback) {
                callback();
            }
            return;
        case engine::PermissionState::NotDetermined:
            gallery.RequestWritePermission([](const auto&) {});
            return;
        case engine::PermissionState::Denied:
        case engine::PermissionState::DeniedForever: {
            WriteRefused().Emit();
            return;
        }
    }
}

engine::Signal<>& PermissionChecker::WriteRefused() {
    // Built on first use, so a listener can connect before any check has run.
    static engine::Signal<> signal{"writePermissionRefused"};
    return signal;
}
