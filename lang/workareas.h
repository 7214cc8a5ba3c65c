// The interpreter's fixed-capacity work areas: one record a program owns.
// Every stage of the language and of the analyses receives it, so several
// programs may be held, compiled and run at once, one thread each.
#pragma once
#include <memory>
#include <string>
#include <vector>

#include "lang/complex.h"
#include "lang/instruction.h"
#include "lang/result_points.h"

struct CompiledCode;
struct TranslatorRoom;

struct Node {
    int32_t kind;     // 1..17 operator/function, 100 number, 101 identifier, 102 s, 103 name(s)
    int32_t operand;  // identifier number for 101 and 103
    double value;     // the number for 100
    Node* left;
    Node* right;
};

enum NodeKind : int32_t {
    NODE_NUMBER = 100,
    NODE_IDENT = 101,
    NODE_S = 102,
    NODE_LEXPR = 103,
};

// The token's value handed to the parser: an identifier number or a number.
struct TokenValue {
    int ident = 0;
    double number = 0.0;
};

constexpr int kSourceCapacity = 16640;
constexpr int kSourceTextLimit = 16381;  // text bytes ever stored; the rest is scanner look-ahead room
constexpr int kLineCapacity = 1024;
constexpr int kLineTextLimit = 255;
constexpr int kDiagnosticsCapacity = 16640;
constexpr int kDiagnosticsCap = 16384;  // writing stops once this many bytes are written
constexpr int kNodeCapacity = 2048;
constexpr int kTokenCapacity = 65;
constexpr int kTokenTextLimit = 64;
constexpr int kCodeCapacity = 2048;
constexpr int kIdentCapacity = 1024;
constexpr int kIdentNameSize = 64;
constexpr int kEvalStackCapacity = 1024;
constexpr int kIdentValueCapacity = 1024;
constexpr int kResultCapacity = 2048;

// What a later stage keeps for one program beside its work areas (the
// evaluation engine's threads and rooms), made when that stage first needs it.
struct StageState {
    virtual ~StageState() = default;
};

// Where a compile message was raised: the start of the token read last (the
// end of the text once it has been reached) and the message's text.
struct MessageSpot {
    int tokenStart = 0;
    std::string text;
};

struct WorkAreas {
    WorkAreas() = default;
    ~WorkAreas();  // the areas are released with their program
    WorkAreas(const WorkAreas&) = delete;
    WorkAreas& operator=(const WorkAreas&) = delete;

    char* source = nullptr;
    char* lineText = nullptr;
    char* diagnostics = nullptr;
    Node* nodes = nullptr;
    char* token = nullptr;
    Instruction* code = nullptr;
    char (*identifiers)[kIdentNameSize] = nullptr;
    q_complex* evalStack = nullptr;
    q_complex* identValues = nullptr;
    FrequencyPoint* sweepPoints = nullptr;
    TimePoint* filtPoints = nullptr;
    CompiledCode* compiled = nullptr;  // the code in the form the engines run
    TranslatorRoom* translator = nullptr;  // what a compile into that form works in

    int sourcePos = 0;
    int diagLength = 0;
    int nodeCount = 0;
    int codeCount = 0;
    int identCount = 1;
    int errorCount = 0;
    int tokenLength = 0;
    TokenValue tokenValue;
    int tokenStart = 0;  // where the last token starts in the source
    int divZeroCount = 0;
    q_complex anonymousResult;  // exists before any allocation, never reset

    // A refused node, instruction or name: the compile counts one error at its end.
    bool areaOverflowed = false;
    // The line of the last token: its start, and how far the text before the
    // token has been searched for line ends (tokens only move forward).
    int lineStart = 0;
    int lineSearchedTo = 0;

    bool held = false;  // the areas are obtained
    // The last compile's number; kept while the areas are released and
    // obtained again, since the engine's threads keep the constants of the
    // last code they ran.
    unsigned compiles = 0;
    std::unique_ptr<StageState> engine;
    // Kept only by the compiles that place the messages for the user.
    std::vector<MessageSpot>* messageSpots = nullptr;
};

// Returns the number of areas that could not be obtained; 0 means all are held.
int allocWorkAreas(WorkAreas& w);
void freeWorkAreas(WorkAreas& w);
bool workAreasHeld(const WorkAreas& w);
void resetCompiler(WorkAreas& w);
void appendDiagnostic(WorkAreas& w, const char* format, ...) __attribute__((format(printf, 2, 3)));
// Null when the node area is full (the overflow is reported).
Node* newNode(WorkAreas& w, int kind, int operand, double value);
// Appends an area's overflow message and marks the compile as failed.
void reportAreaOverflow(WorkAreas& w, const char* message);
