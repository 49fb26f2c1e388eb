#!/usr/bin/env python3
"""Prints every request the services of app/service_layer/ make, one "METHOD path file:line" a line.

Reads the first argument of each CorvantileApiClient call and follows it through the file's own string constants,
path helpers, local variables and the file-local functions that pass a path piece on; any other value (an id) is
the segment "x1". A path it cannot follow is printed with "?" in it, so that the test names it.
"""

import pathlib
import re
import sys

METHODS = {
    "get": "GET",
    "postJson": "POST",
    "patchJson": "PATCH",
    "putJson": "PUT",
    "deleteRequest": "DELETE",
    "postMultipart": "POST",
}
PLACEHOLDER = "x1"
CALL = re.compile(r"CorvantileApiClient::(" + "|".join(METHODS) + r")\(")
FUNCTION = re.compile(r"^[A-Za-z_][\w:<>,\s\*&]*?\b(\w+)\(([^)]*)\)\s*(?:const\s*)?\{", re.M)
CONSTANT = re.compile(r"\bconst QString (\w+)\s*(?:=\s*|\()(.*?)\)?;", re.S)
LOCAL = r"\b(?:const\s+)?QString\s+{}\s*=\s*(.*?);"


def strip_comments(text):
    """The text without comments and with a digit separator (1'000) read as a digit."""
    out, i = [], 0
    while i < len(text):
        if text.startswith("//", i):
            i = text.find("\n", i)
            i = len(text) if i < 0 else i
        elif text.startswith("/*", i):
            i = text.find("*/", i) + 2
        elif text[i] == "'" and i > 0 and text[i - 1].isdigit():
            i += 1
        elif text[i] in "\"'":
            end = skip_literal(text, i)
            out.append(text[i:end])
            i = end
        else:
            out.append(text[i])
            i += 1
    return "".join(out)


def matching(text, start, opening="(", closing=")"):
    """The index just past the bracket that closes the one at start."""
    depth = 0
    i = start
    while i < len(text):
        c = text[i]
        if c in "\"'":
            i = skip_literal(text, i)
            continue
        if c == opening:
            depth += 1
        elif c == closing:
            depth -= 1
            if depth == 0:
                return i + 1
        i += 1
    raise ValueError("unbalanced")


def skip_literal(text, i):
    quote = text[i]
    i += 1
    while text[i] != quote:
        i += 2 if text[i] == "\\" else 1
    return i + 1


def split_top(text, separator):
    parts, depth, current, i = [], 0, "", 0
    while i < len(text):
        c = text[i]
        if c in "\"'":
            end = skip_literal(text, i)
            current += text[i:end]
            i = end
            continue
        if c in "([{":
            depth += 1
        elif c in ")]}":
            depth -= 1
        if c == separator and depth == 0:
            parts.append(current.strip())
            current = ""
        else:
            current += c
        i += 1
    if current.strip():
        parts.append(current.strip())
    return parts


class Function:
    def __init__(self, name, header, params, body, start):
        self.name = name
        self.header = header
        self.params = []  # (name, default expression or None)
        for param in split_top(params, ","):
            declaration, _, default = param.partition("=")
            words = re.findall(r"\w+", declaration)
            if words:
                self.params.append((words[-1], default.strip() or None))
        self.body = body
        self.start = start


class SourceFile:
    def __init__(self, path):
        self.path = path
        self.text = strip_comments(path.read_text(encoding="utf-8"))
        self.functions = []
        for match in FUNCTION.finditer(self.text):
            brace = match.end() - 1
            end = matching(self.text, brace, "{", "}")
            self.functions.append(
                Function(match.group(1), match.start(1), match.group(2), self.text[brace:end], brace)
            )
        self.constants = {name: expr for name, expr in CONSTANT.findall(self.text) if name.startswith("k")}

    def helper(self, name):
        found = [f for f in self.functions if f.name == name and f.name[0].islower()]
        return found[0] if len(found) == 1 else None

    def enclosing(self, offset):
        for function in self.functions:
            if function.start <= offset < function.start + len(function.body):
                return function
        return None

    def calls_of(self, function):
        """The argument lists of the file's calls of a file-local function."""
        lists = []
        for match in re.finditer(r"(?<![\w:.>])" + function.name + r"\(", self.text):
            if match.start() == function.header:
                continue
            open_at = match.end() - 1
            end = matching(self.text, open_at)
            lists.append((match.start(), split_top(self.text[open_at + 1 : end - 1], ",")))
        return lists


class Unresolved(Exception):
    def __init__(self, name):
        super().__init__(name)
        self.name = name


def evaluate(source, expr, scope, function, depth=0):
    """The possible texts of a path expression: a list of strings."""
    if depth > 12:
        return ["?"]
    results = [""]
    for term in split_top(expr, "+"):
        values = evaluate_term(source, term, scope, function, depth)
        results = [r + v for r in results for v in values]
    return results


def evaluate_term(source, term, scope, function, depth):
    term = term.strip()
    literal = re.fullmatch(r"u?(\"(?:[^\"\\]|\\.)*\"|'(?:[^'\\]|\\.)*')(?:_s)?", term)
    if literal:
        return [literal.group(1)[1:-1]]
    if term in ("{}", "QString()", "QString {}"):
        return [""]
    wrapped = re.fullmatch(r"(?:QLatin1String|QStringLiteral|QString::fromUtf8|QString)\((.*)\)", term, re.S)
    if wrapped:
        return evaluate(source, wrapped.group(1), scope, function, depth + 1)
    member = re.fullmatch(r"(\w+)\.\w+\(\)", term)
    if member:
        return evaluate_term(source, member.group(1), scope, function, depth)
    call = re.fullmatch(r"(\w+)\((.*)\)", term, re.S)
    if call:
        helper = source.helper(call.group(1))
        if helper is None or "return" not in helper.body:
            return [PLACEHOLDER]
        args = split_top(call.group(2), ",")
        bound = {}
        for index, (name, default) in enumerate(helper.params):
            given = args[index] if index < len(args) else default
            bound[name] = evaluate(source, given, scope, function, depth + 1) if given else [""]
        returns = re.findall(r"\breturn\s+(.*?);", helper.body, re.S)
        if len(returns) != 1:
            return [PLACEHOLDER]
        return evaluate(source, returns[0], bound, helper, depth + 1)
    if re.fullmatch(r"\w+", term):
        if term in scope:
            return scope[term]
        if function is not None:
            local = re.findall(LOCAL.format(re.escape(term)), function.body, re.S)
            if local:
                return evaluate(source, local[-1], scope, function, depth + 1)
            if any(name == term for name, _ in function.params):
                if source.calls_of(function):
                    raise Unresolved(term)
                return [PLACEHOLDER]
        if term in source.constants:
            return evaluate(source, source.constants[term], {}, None, depth + 1)
        return [PLACEHOLDER]
    return ["?"]


def paths_at(source, offset, expr, function, scope, depth=0):
    """The paths of a call's path argument; a parameter of a file-local function is followed to its callers."""
    try:
        return evaluate(source, expr, scope, function)
    except Unresolved as unresolved:
        callers = source.calls_of(function) if function and function.name[0].islower() else []
        if not callers or depth > 3:
            if unresolved.name in scope:
                return scope[unresolved.name]
            return [PLACEHOLDER]
        index = [name for name, _ in function.params].index(unresolved.name)
        found = []
        for at, args in callers:
            caller = source.enclosing(at)
            outer = {}
            for position, (name, default) in enumerate(function.params):
                given = args[position] if position < len(args) else default
                if given is None:
                    continue
                try:
                    outer[name] = evaluate(source, given, {}, caller)
                except Unresolved:
                    outer[name] = [PLACEHOLDER]
            if index >= len(args) and function.params[index][1] is None:
                continue
            found += paths_at(source, at, expr, function, {**scope, **outer}, depth + 1)
        return found


def main():
    folder = pathlib.Path(sys.argv[1])
    seen = set()
    for path in sorted(folder.glob("*.cpp")):
        source = SourceFile(path)
        for match in CALL.finditer(source.text):
            open_at = match.end() - 1
            end = matching(source.text, open_at)
            args = split_top(source.text[open_at + 1 : end - 1], ",")
            function = source.enclosing(match.start())
            line = source.text.count("\n", 0, match.start()) + 1
            for text in paths_at(source, match.start(), args[0], function, {}):
                key = (METHODS[match.group(1)], text)
                if key not in seen:
                    seen.add(key)
                    print(f"{key[0]} {text} {path.name}:{line}")


if __name__ == "__main__":
    main()
