// Code generation: instructions appended to the code area, expression trees
// turned into stack code by a post-order walk.
#include "lang/codegen.h"

void emitInstruction(WorkAreas& w, int opcode, int operand, double value)
{
    if (w.codeCount >= kCodeCapacity) {
        reportAreaOverflow(w, "ERROR : code-area over-flow.");
        return;
    }
    w.code[w.codeCount++] = Instruction{opcode, operand, value};
}

// The tree is at most one statement's 2048 nodes deep, so recursion is safe.
void generateCode(WorkAreas& w, const Node* node)
{
    if (node == nullptr)
        return;
    generateCode(w, node->left);
    generateCode(w, node->right);
    switch (node->kind) {
    case NODE_NUMBER:
        emitInstruction(w, PSH_NMBR, 0, node->value);
        break;
    case NODE_IDENT:
        emitInstruction(w, PSH_IDNT, node->operand, 0);
        break;
    case NODE_S:
        emitInstruction(w, PSH_S, node->operand, 0);
        break;
    case NODE_LEXPR:
        emitInstruction(w, PSH_LEXPR, node->operand, 0);
        break;
    default:
        emitInstruction(w, CAL, node->kind, 0);
        break;
    }
}
