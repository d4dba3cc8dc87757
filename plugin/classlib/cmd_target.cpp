/*
 * Dispatches a command id by walking the message maps from the most derived class towards the
 * base; the first match runs and ends the search, so a derived binding hides its base's.
 */
#include "classlib/cmd_target.h"

const CommandEntry CCmdTarget::commandEntries[] = {{0, nullptr}};
const MessageMap CCmdTarget::messageMap = {nullptr, CCmdTarget::commandEntries};

const MessageMap* CCmdTarget::GetMessageMap() const
{
    return &messageMap;
}

bool CCmdTarget::OnCmdMsg(UINT id)
{
    for (const MessageMap* map = GetMessageMap(); map != nullptr; map = map->base) {
        for (const CommandEntry* entry = map->entries; entry->handler != nullptr; ++entry) {
            if (entry->id == id) {
                (this->*entry->handler)();
                return true;
            }
        }
    }
    return false;
}
