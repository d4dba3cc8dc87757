// Objects that handle commands, and the per-class tables that bind command ids to members.
#pragma once
#include <windows.h>

#include "classlib/object.h"

class CCmdTarget;
using CommandHandler = void (CCmdTarget::*)();

// One binding: a command id and the member that handles it (virtual members dispatch as such).
struct CommandEntry {
    UINT id;
    CommandHandler handler;
};

// A class's bindings, ending with a null handler, chained to its base class's.
struct MessageMap {
    const MessageMap* base;
    const CommandEntry* entries;
};

// Declares a class's own bindings; put it last in the class.
#define DECLARE_MESSAGE_MAP()                               \
protected:                                                  \
    static const CommandEntry commandEntries[];             \
    static const MessageMap messageMap;                     \
    const MessageMap* GetMessageMap() const override;

#define BEGIN_MESSAGE_MAP(theClass, baseClass)                                              \
    const MessageMap* theClass::GetMessageMap() const { return &messageMap; }              \
    const MessageMap theClass::messageMap = {&baseClass::messageMap, theClass::commandEntries}; \
    const CommandEntry theClass::commandEntries[] = {
#define ON_COMMAND(id, member) {id, static_cast<CommandHandler>(member)},
#define END_MESSAGE_MAP() {0, nullptr}};

class CCmdTarget : public CObject {
public:
    // Runs the member bound to the command in this class's bindings or a base's; false when none is.
    bool OnCmdMsg(UINT id);

protected:
    static const CommandEntry commandEntries[];
    static const MessageMap messageMap;
    virtual const MessageMap* GetMessageMap() const;
};
