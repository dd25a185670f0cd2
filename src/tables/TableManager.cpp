#include "tables/TableManager.h"

#include "engine/json_record.h"

TableManager::TableManager()
    // Its texts are table files, made valid UTF-8 as they are decrypted.
    : tableParser_(std::make_unique<engine::JsonParser>(256 * 1024,
                                                        engine::JsonParser::Texts::ValidUtf8)) {}
TableManager::~TableManager() = default;

void TableManager::Awake() {
    MonoSingleton::Awake();
}

void TableManager::OnDestroy() {
    MonoSingleton::OnDestroy();
}
