-- Players' requests on the tokens of TOKENS. MIX is "real" for the mixture of a day's traffic (60 % boards, 20 % scores,
-- 10 % recorded games, 10 % version checks, starts and seeds), or "boards" for board reads alone. Each connection waits
-- PAUSE milliseconds (0 unless given) after an answer before it asks again, which sets the pace of the load.

local threads = {}

function setup(thread)
  table.insert(threads, thread)
  thread:set("number", #threads)
end

local boards = {"LB1111", "LB1121", "LB1122", "LB1123", "LB1131", "LB1132"}

function init(args)
  tokens = {}
  for line in io.lines(os.getenv("TOKENS")) do table.insert(tokens, line) end
  only_boards = os.getenv("MIX") == "boards"
  math.randomseed(number * 7919)
  failures = 0
  pause = tonumber(os.getenv("PAUSE") or "0")
  -- A recorded game of 30 hands, each its seats, the seat chosen and the time left.
  local hands = {}
  for hand = 1, 30 do hands[hand] = string.format("[%d,%d,%.3f]", 2 + hand % 3, 1 + hand % 2, hand / 7) end
  game = table.concat(hands)
end

local function post(script, body)
  local headers = {["Content-Type"] = "application/json",
                   ["Authorization"] = "Bearer " .. tokens[math.random(#tokens)]}
  return wrk.format("POST", "/v1/scripts/" .. script, headers, body)
end

function request()
  local board = boards[math.random(#boards)]
  if only_boards then return post("GETLEADERBOARD", '{"LB_CODE":"LB1111"}') end
  local draw = math.random(1000)
  if draw <= 600 then return post("GETLEADERBOARD", '{"LB_CODE":"' .. board .. '"}') end
  if draw <= 800 then
    return post("PUSHLEADERBOARD", '{"LB_CODE":"' .. board .. '","SCORE":' .. math.random(0, 50000) ..
                                   ',"PLAYER_INFO":{"CODE_PARTIE":""}}')
  end
  if draw <= 900 then
    return post("SAVEPARTIE", '{"CODEPARTIE":"game-' .. math.random(1000000) .. '","GAMECODE":"11","DATA":"' ..
                              game .. '","DATE":"1767000000000","NBMAINS":"30","SCORE":' .. math.random(0, 50000) ..
                              ',"SEED":4321}')
  end
  if draw <= 933 then return post("GETVERSION", "{}") end
  if draw <= 966 then
    local mode = math.random(2, 3)
    return post("TOUCHESTART", '{"CODE":"11","GAME":"' .. mode .. '","CODELB":"LB11' .. mode .. '1"}')
  end
  return post("GETSEED", "{}")
end

function delay()
  return pause
end

function response(status, headers, body)
  if status ~= 200 then failures = failures + 1 end
end

function done(summary, latency, requests)
  local failed = 0
  for _, thread in ipairs(threads) do failed = failed + thread:get("failures") end
  io.write(string.format("answers %d in %.1f s: %.0f a second, 99th percentile %.2f ms, not 200: %d\n",
                         summary.requests, summary.duration / 1e6, summary.requests / (summary.duration / 1e6),
                         latency:percentile(99) / 1000, failed))
end
