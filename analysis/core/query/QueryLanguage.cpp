#include "query/QueryLanguage.h"

#include "ExprBuilder.h"
#include "QueryGrammar.h"
#include "numbers/NumberText.h"

namespace halvern {

namespace {

constexpr expr::ScannerDialect kQueryDialect{.lowerCaseExponent = true};

// An integer statement's value, an exact 32-bit integer, converted through double: the
// truncating conversion of an extended real changes the x87 rounding mode twice, which costs a
// format-columns line more than the rest of its field.
int32_t StatementInteger(expr::Value value) {
    return static_cast<int32_t>(static_cast<double>(value));
}

}  // namespace

expr::RecordVariables QueryVariables(const TOslRecord& record, QueryUnits units) {
    expr::RecordVariables v = expr::VariablesFromRecord(record);
    if (units == QueryUnits::NonSI) {
        v.rx *= 1e10L;
        v.ry *= 1e10L;
        v.rz *= 1e10L;
        v.px *= 1e-5L;
        v.py *= 1e-5L;
        v.pz *= 1e-5L;
        v.ti *= 1e15L;
    }
    return v;
}

expr::CompileResult CompileQuery(expr::ParseContext& ctx, std::string_view expression,
                                 expr::Program& program) {
    return expr::CompileExpression(ctx, expression, program, expr::QueryGrammarParse,
                                   kQueryDialect);
}

int QueryParse(expr::ParseContext& ctx, const expr::RecordVariables& vars,
               expr::ResultKind& statement, expr::Value& value) {
    ctx.grammar = expr::QueryGrammarParse;
    expr::ParseSession session{ctx, nullptr, &vars, kQueryDialect};
    const int r = expr::QueryGrammarParse(session);
    statement = session.resultKind;
    value = session.result;
    return r;
}

void AppendStatementField(expr::ResultKind statement, expr::Value value, std::string& line) {
    if (statement == expr::ResultKind::Real) {
        AppendScientific(line, value, 14);
        line += ' ';
    } else if (statement == expr::ResultKind::Integer) {
        AppendInt(line, StatementInteger(value), 3);
        line += ' ';
    }
}

bool QueryRun::compile(std::string_view expression) {
    compiled_ = CompileQuery(ctx_, expression, program_);
    errorRecords_ = 0;
    return compiled_.ok();
}

void QueryRun::reportFault(const expr::SemanticFault& fault) {
    if (errorRecords_++ == 0)
        ctx_.sink->parseError(expr::kParseErrorTitle, expr::FaultReport(program_, fault));
}

}  // namespace halvern
