-- Players' requests on the tokens of TOKENS. MIX chooses them:
--   real    the mixture of a day's traffic: 60 % boards, 20 % scores, 10 % recorded games, 10 % version checks, starts
--           and seeds;
--   play    the same less the starts and seeds, which are the requests that may begin a new day;
--   boards  board reads alone;
--   writes  scores and recorded games, half each.
-- A recorded game is of 30 hands (about 400 bytes) unless RECORD_BYTES asks for a longer one.
--
-- With RATE (and CONNECTIONS, their count), the load is paced at RATE requests a second over all the connections, and each request's wait is counted
-- from when it was due, not from when it was sent. wrk counts from the send, so a server that stalls makes the
-- connections ask less, and the stall hides in the few requests that met it (coordinated omission). Here each
-- connection keeps its own timetable of due times: after a late answer the next request goes at once and its wait
-- starts at its due time, so the requests that the stall held back count with the time they were held. A paced run
-- needs one connection to each thread (wrk -t N -c N), since a thread's script does not know which of its connections
-- an answer came on. N connections stand for N players who each wait for their answer before they ask again, so under
-- a long stall at most N requests are outstanding, where a crowd would have sent more: the waits are a lower bound.
-- Without RATE each connection asks as fast as it is answered, and the percentiles are wrk's own, from the send.
--
-- done() prints one line of names and values for scripts/bench-server to read:
--   answers=N seconds=S p99=MS p999=MS largest=MS failed=N

local ffi = require("ffi")
ffi.cdef [[
  typedef struct { long seconds; long nanoseconds; } bench_time;
  int clock_gettime(int clock, bench_time* time);
]]
local monotonic = 1
local time_now = ffi.new("bench_time")

local function now_ms()
  ffi.C.clock_gettime(monotonic, time_now)
  return tonumber(time_now.seconds) * 1000 + tonumber(time_now.nanoseconds) / 1e6
end

local threads = {}

function setup(thread)
  table.insert(threads, thread)
  thread:set("number", #threads)
end

local boards = {"LB1111", "LB1121", "LB1122", "LB1123", "LB1131", "LB1132"}

-- A recorded game of at least `bytes` bytes, each hand its seats, the seat chosen and the time left.
local function recorded_game(bytes)
  local hands, length, hand = {}, 0, 0
  repeat
    hand = hand + 1
    hands[hand] = string.format("[%d,%d,%.3f]", 2 + hand % 3, 1 + hand % 2, hand % 450 / 10 + 0.125)
    length = length + #hands[hand]
  until hand >= 30 and length >= bytes
  return table.concat(hands), hand
end

function init(args)
  tokens = {}
  for line in io.lines(os.getenv("TOKENS")) do table.insert(tokens, line) end
  mix = os.getenv("MIX") or "real"
  math.randomseed(number * 7919)
  failures = 0
  game, hands = recorded_game(tonumber(os.getenv("RECORD_BYTES") or "0"))
  local rate = tonumber(os.getenv("RATE") or "0")
  paced = rate > 0
  if paced then
    -- Every thread has one connection, so each of the CONNECTIONS asks its share of the rate.
    local connections = tonumber(os.getenv("CONNECTIONS"))
    interval = 1000 * connections / rate
    -- Spread the connections' timetables over one interval, so that they do not all ask at once.
    phase = interval * number / connections
  end
  waits = {}
end

local function post(script, body)
  local headers = {["Content-Type"] = "application/json",
                   ["Authorization"] = "Bearer " .. tokens[math.random(#tokens)]}
  return wrk.format("POST", "/v1/scripts/" .. script, headers, body)
end

local function board_read(board) return post("GETLEADERBOARD", '{"LB_CODE":"' .. board .. '"}') end

local function score_post(board)
  return post("PUSHLEADERBOARD", '{"LB_CODE":"' .. board .. '","SCORE":' .. math.random(0, 50000) ..
                                 ',"PLAYER_INFO":{"CODE_PARTIE":""}}')
end

local function upload()
  return post("SAVEPARTIE", '{"CODEPARTIE":"game-' .. math.random(1000000) .. '","GAMECODE":"11","DATA":"' .. game ..
                            '","DATE":"1767000000000","NBMAINS":"' .. hands .. '","SCORE":' ..
                            math.random(0, 50000) .. ',"SEED":4321}')
end

local function next_request()
  local board = boards[math.random(#boards)]
  if mix == "boards" then return board_read("LB1111") end
  if mix == "writes" then
    if math.random(2) == 1 then return score_post(board) end
    return upload()
  end
  local draw = math.random(mix == "play" and 933 or 1000)
  if draw <= 600 then return board_read(board) end
  if draw <= 800 then return score_post(board) end
  if draw <= 900 then return upload() end
  if draw <= 933 then return post("GETVERSION", "{}") end
  if draw <= 966 then
    local mode = math.random(2, 3)
    return post("TOUCHESTART", '{"CODE":"11","GAME":"' .. mode .. '","CODELB":"LB11' .. mode .. '1"}')
  end
  return post("GETSEED", "{}")
end

-- wrk asks for the delay before each request as the connection is ready (and calls request() once beforehand, to
-- check it, on the first thread).
function delay()
  if not paced then return 0 end
  local now = now_ms()
  due = due or now + phase
  return due > now and math.ceil(due - now) or 0
end

-- `due` is when the connection's next request is due.
function request()
  local now = now_ms()
  started_at = now
  if paced then
    -- An answer that came after this request was due held it back: its wait starts when it was due. Otherwise the
    -- request goes when its timer fires, and any lateness of that timer is the client's own.
    if answered_at and answered_at > due then started_at = due end
    due = (due or now) + interval
  end
  return next_request()
end

function response(status, headers, body)
  if status ~= 200 then failures = failures + 1 end
  if paced then
    answered_at = now_ms()
    waits[#waits + 1] = answered_at - started_at
  end
end

-- The wait in milliseconds below which the given share of the sorted waits falls.
local function percentile(sorted, share)
  if #sorted == 0 then return 0 end
  return sorted[math.max(1, math.ceil(#sorted * share))]
end

function done(summary, latency, requests)
  local failed, all = 0, {}
  for _, thread in ipairs(threads) do
    failed = failed + thread:get("failures")
    for _, wait in ipairs(thread:get("waits")) do all[#all + 1] = wait end
  end
  local p99, p999, largest
  if #all > 0 then
    table.sort(all)
    p99, p999, largest = percentile(all, 0.99), percentile(all, 0.999), all[#all]
  else
    p99, p999, largest = latency:percentile(99) / 1000, latency:percentile(99.9) / 1000, latency.max / 1000
  end
  io.write(string.format("answers=%d seconds=%.3f p99=%.3f p999=%.3f largest=%.3f failed=%d\n", summary.requests,
                         summary.duration / 1e6, p99, p999, largest, failed))
end
