// Each form field is checked here as the service checks it, so a mistake is
// shown beside its field before anything is sent. The service checks again.

const int32 = 2147483647;
export const roles = ['viewer', 'support', 'draw_manager', 'admin'];

function wholeNumber(label, min, max) {
  return (text) => {
    if (!/^\d+$/.test(text.trim())) return `${label} is a whole number.`;
    const n = Number(text.trim());
    if (n < min || n > max) return `${label} is from ${min} to ${max}.`;
    return null;
  };
}

export const rules = {
  reason: (text) => {
    const t = text.trim();
    if (t.length === 0) return 'Say why.';
    if ([...t].length > 200) return 'A reason has at most 200 characters.';
    return null;
  },
  // Rupees with up to two decimals, 0.01 to 1,000,000 (the billing's credit).
  rupees: (text) => {
    const t = text.trim();
    if (!/^\d+(\.\d{1,2})?$/.test(t)) return 'An amount in rupees, up to two decimals (e.g. 150 or 49.50).';
    const cents = Math.round(Number(t) * 100);
    if (cents < 1 || cents > 100000000) return 'The amount is from Rs. 0.01 to Rs. 1,000,000.';
    return null;
  },
  day: (text) => {
    const t = text.trim();
    if (!/^\d{4}-\d{2}-\d{2}$/.test(t)) return 'A day is YYYY-MM-DD.';
    const d = new Date(t + 'T00:00:00Z');
    if (Number.isNaN(d.getTime()) || d.toISOString().slice(0, 10) !== t) return 'That day does not exist.';
    return null;
  },
  challengeType: (text) => (text === 'run' || text === 'coins' ? null : 'The type is run or coins.'),
  goal: wholeNumber('The goal', 0, int32),
  gifts: wholeNumber('The gifts', 0, int32),
  amountMb: wholeNumber('The MB per gift', 0, int32),
  cardCount: wholeNumber('The count', 1, 100000),
  cardLives: wholeNumber('The lives', 1, 1000),
  budgetMb: wholeNumber('The budget', 0, 2 ** 40),
  // Empty is allowed: the service names the week after the day.
  label: (text) => {
    const t = text.trim();
    if ([...t].length > 40) return 'A week\'s name has at most 40 characters.';
    if (/[\u0000-\u001f\u007f|]/.test(t)) return 'A week\'s name may not hold "|" or control characters.';
    return null;
  },
  staffName: (text) => {
    if (text.length < 1 || text.length > 40) return 'A staff name has 1 to 40 characters.';
    if (!/^[a-z0-9._-]+$/.test(text)) return 'A staff name may hold only a-z, 0-9, ".", "_" and "-".';
    return null;
  },
  staffRole: (text) => (roles.includes(text) ? null : `The role is one of ${roles.join(', ')}.`),
  password: (text) => {
    const length = [...text].length;
    if (length < 10 || length > 200) return 'A password has 10 to 200 characters.';
    if (/[\u0000-\u001f\u007f]/.test(text)) return 'A password may not hold control characters.';
    return null;
  },
  search: (text) => {
    const t = text.trim();
    if (t.length === 0) return 'Type a number or a nickname.';
    if (t.length > 40) return 'A nickname search has at most 40 characters.';
    return null;
  },
};

export function rupeesToCents(text) { return Math.round(Number(text.trim()) * 100); }
