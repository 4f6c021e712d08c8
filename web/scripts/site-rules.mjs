// Readers of the web host's rule files "_redirects" and "_headers".

/** Status-200 rewrites between paths; redirects to other hosts are the web host's job. */
export function parseRedirects(text) {
  const rules = [];
  for (const line of text.split("\n")) {
    const [from, to, status = "301"] = line.replace(/#.*/, "").trim().split(/\s+/);
    if (!from?.startsWith("/") || !to?.startsWith("/") || status.replace("!", "") !== "200")
      continue;
    rules.push({ from, to });
  }
  return rules;
}

export function matchRewrite(rules, requestPath) {
  const rule = rules.find((candidate) => patternMatches(candidate.from, requestPath));
  return rule ? rule.to : null;
}

/** Blocks of a path pattern followed by indented "Name: value" lines. */
export function parseHeaders(text) {
  const rules = [];
  for (const line of text.split("\n")) {
    if (/^\s*(#|$)/.test(line)) continue;
    if (!/^\s/.test(line)) {
      rules.push({ pattern: line.trim(), headers: {} });
      continue;
    }
    const colon = line.indexOf(":");
    if (colon > 0 && rules.length) {
      rules.at(-1).headers[line.slice(0, colon).trim()] = line.slice(colon + 1).trim();
    }
  }
  return rules;
}

// The first rule that names a header wins, so specific paths are listed
// before the catch-all "/*".
export function matchHeaders(rules, requestPath) {
  const headers = {};
  for (const rule of rules) {
    if (!patternMatches(rule.pattern, requestPath)) continue;
    for (const [name, value] of Object.entries(rule.headers)) {
      if (!Object.keys(headers).some((known) => known.toLowerCase() === name.toLowerCase())) {
        headers[name] = value;
      }
    }
  }
  return headers;
}

function patternMatches(pattern, requestPath) {
  if (!pattern.endsWith("*")) return pattern === requestPath;
  return requestPath.startsWith(pattern.slice(0, -1));
}
