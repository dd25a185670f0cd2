#include "core/PermissionChecker.h"

#include "core/LocalizedText.h"
#include "engine/platform/photo_gallery.h"
#include "engine/platform/platform.h"
#include "ui/UIManager.h"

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
            UIManager::Instance().SetCommonSelectPopup(
                LocalizedText::Get("common_noti"), LocalizedText::Get("txt_terms_error2"),
                [] {
                    engine::PhotoGallery& service = engine::Platform::Gallery();
                    if (service.CanOpenSettings()) {
                        service.OpenAppSettings();
                    }
                },
                [] {});
            return;
        }
    }
}
