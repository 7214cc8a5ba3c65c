// Internal code generation: instructions appended to the code area.
#pragma once
#include "lang/workareas.h"

void emitInstruction(WorkAreas& w, int opcode, int operand, double value);
void generateCode(WorkAreas& w, const Node* node);
