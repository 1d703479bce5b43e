-- Signs in the first SIGN_INS players of the LOGINS file, each of THREADS threads its share over one connection, and
-- writes their tokens to TOKENS.1, TOKENS.2 and so on as each thread finishes.

local threads = 0

function setup(thread)
  threads = threads + 1
  thread:set("number", threads)
end

function init(args)
  local share, wanted, every = {}, tonumber(os.getenv("SIGN_INS")), tonumber(os.getenv("THREADS"))
  local line_number = 0
  for line in io.lines(os.getenv("LOGINS")) do
    if line_number >= wanted then break end
    if line_number % every == number - 1 then table.insert(share, line:match("^[^\t]+")) end
    line_number = line_number + 1
  end
  ids, next_id, tokens, collected = share, 1, {}, 0
  keys = '{"appId":"' .. os.getenv("APP_ID") .. '","secretKey":"' .. os.getenv("SECRET_KEY") .. '","profileId":""'
end

function request()
  local id = ids[next_id] or ids[#ids]
  next_id = next_id + 1
  return wrk.format("POST", "/v1/sign-in", {["Content-Type"] = "application/json"},
                    keys .. ',"anonymousId":"' .. id .. '"}')
end

function response(status, headers, body)
  local token = body:match('"token":"([^"]+)"')
  if token and collected < #ids then
    collected = collected + 1
    tokens[collected] = token
  end
  if collected == #ids then
    collected = collected + 1
    local file = io.open(os.getenv("TOKENS") .. "." .. number, "w")
    file:write(table.concat(tokens, "\n"), "\n")
    file:close()
    wrk.thread:stop()
  end
end
